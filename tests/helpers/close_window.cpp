// Asks the top-level window with the given title to close, the way a window manager's close
// button does (WM_DELETE_WINDOW), so that a test can close a real window as a user would.
//   close_window <title>     exit status 0 when such a window was asked, 1 when none was found

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>

namespace {

std::string title_of(Display* display, Window window) {
  XTextProperty text{};
  if (!XGetWMName(display, window, &text) || text.value == nullptr) return {};
  std::string title(reinterpret_cast<const char*>(text.value), text.nitems);
  XFree(text.value);
  return title;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: close_window <title>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "close_window: no display\n");
    return 2;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  int asked = 0;
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  for (unsigned i = 0; i < count; ++i) {
    if (title_of(display, children[i]) != argv[1]) continue;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = children[i];
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(delete_window);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, children[i], False, NoEventMask, &event);
    ++asked;
  }
  if (children != nullptr) XFree(children);
  XCloseDisplay(display);
  return asked > 0 ? 0 : 1;
}
