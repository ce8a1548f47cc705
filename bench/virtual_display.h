// An X server of its own for a benchmark (Xvfb, on a display number it picks itself), watched
// for the first window a program maps on it.
#pragma once

#include <string>

struct xcb_connection_t;

class VirtualDisplay {
public:
    // Starts Xvfb; Ok() says whether it runs and can be watched.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ok() const { return connection_ != nullptr; }
    std::string Name() const { return name_; } // ":7"

    // Forgets what happened so far: the windows of a program that has ended.
    void Forget();

    // Waits until a top-level window is mapped, at most `timeoutSeconds`. False on timeout.
    bool WaitForMappedWindow(double timeoutSeconds);

private:
    int server_ = -1; // the pid of Xvfb
    std::string name_;
    xcb_connection_t* connection_ = nullptr;
};
