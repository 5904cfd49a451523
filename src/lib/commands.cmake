# Placeholder until the command dispatcher lands.
add_library(norvane_commands INTERFACE)
target_include_directories(norvane_commands INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(norvane_commands INTERFACE nlohmann_json::nlohmann_json)
