// Xvfb writes the display number it chose to the file descriptor given with -displayfd once it
// accepts connections. The root window is watched for substructure changes: with no window
// manager, every top-level window that is mapped shows up as a MapNotify on the root.
#include "virtual_display.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "child_process.h"

namespace {

// The display number Xvfb wrote, or an empty string when it wrote none.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    char ch = 0;
    while (read(fd, &ch, 1) == 1 && ch != '\n')
        number += ch;
    return number;
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    server_ = fork();
    if (server_ == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
               "1280x1024x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    const std::string number = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.empty())
        return;
    name_ = ":" + number;
    xcb_connection_t* connection = xcb_connect(name_.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    connection_ = connection;
}

VirtualDisplay::~VirtualDisplay()
{
    if (connection_)
        xcb_disconnect(connection_);
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

void VirtualDisplay::Forget()
{
    // A round trip: every event the server sent before its reply is in the queue after it.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

bool VirtualDisplay::WaitForMappedWindow(double timeoutSeconds)
{
    const double deadline = NowSeconds() + timeoutSeconds;
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        const double left = deadline - NowSeconds();
        if (left <= 0)
            return false;
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left * 1000) + 1);
    }
}
