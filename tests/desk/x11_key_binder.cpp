// A stand-in for a desktop's key binding, for the desk tests: it binds one key on the root window
// as a window manager binds its shortcuts (a passive key grab for any modifiers) and prints
// "pressed" for every press it gets. A program that takes the keyboard (an active grab) keeps
// those presses from it.
//
//   x11_key_binder KEYCODE      prints "ready" once the binding is in place

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: x11_key_binder KEYCODE\n");
        return 1;
    }
    const int key = std::atoi(argv[1]);
    if (key < 8 || key > 255) {
        std::fprintf(stderr, "x11_key_binder: no X key code: %s\n", argv[1]);
        return 1;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11_key_binder: no X server\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_void_cookie_t grab =
        xcb_grab_key_checked(connection, 1, screen->root, XCB_MOD_MASK_ANY, static_cast<xcb_keycode_t>(key),
                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, grab),
                                                                         &std::free);
        error) {
        std::fprintf(stderr, "x11_key_binder: key %d is bound by another client\n", key);
        return 3;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_KEY_PRESS) {
            std::printf("pressed\n");
            std::fflush(stdout);
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
