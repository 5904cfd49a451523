# The application's own native commands: the dispatcher, the secure-storage commands and the
# credential store behind them. The platform picks the credential backend.
add_library(norvane_commands STATIC
  ${CMAKE_CURRENT_LIST_DIR}/blocking_call_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_dispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/secure_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credentials/credential_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credentials/credential_error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credentials/utf8.cpp)
target_include_directories(norvane_commands PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(norvane_commands PUBLIC nlohmann_json::nlohmann_json Threads::Threads)

if(WIN32)
  target_sources(norvane_commands PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/credentials/windows_credential_store.cpp)
  target_link_libraries(norvane_commands PRIVATE advapi32)
else()
  pkg_check_modules(NORVANE_SECRET REQUIRED IMPORTED_TARGET libsecret-1)
  target_sources(norvane_commands PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/credentials/secret_service_errors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/credentials/secret_service_prompt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/credentials/secret_service_silence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/credentials/secret_service_store.cpp)
  target_link_libraries(norvane_commands PRIVATE PkgConfig::NORVANE_SECRET)
endif()
