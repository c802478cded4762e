// What the program tests need from the X server beyond xdotool, which cannot
// close a window the way a window manager's close box does:
//   x_probe close TITLE          asks the top-level window titled TITLE to close
//   x_probe geometry TITLE       prints WIDTHxHEIGHT+X+Y of that window
//   x_probe pixel X Y            prints the screen's colour there as RRGGBB
//   x_probe shot FILE.png        saves the whole screen
//   x_probe settled SECONDS [X Y W H]
//                                waits (at most a minute) until the screen (or
//                                that part of it) shows more than one colour and
//                                the screen stays unchanged that long
// The display comes from DISPLAY. Status 1 when the window is not there.
#include <QImage>
#include <QRect>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string TitleOf(Display* display, Window window) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || !name) return {};
    std::string title = name;
    XFree(name);
    return title;
}

// Searches the whole tree: without a window manager the program's windows
// are children of the root, with one they sit inside its frames.
Window FindTitled(Display* display, Window under, const std::string& title) {
    if (TitleOf(display, under) == title) return under;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    // The topmost window comes last.
    for (unsigned i = count; i-- > 0 && !found;) found = FindTitled(display, children[i], title);
    if (children) XFree(children);
    return found;
}

int Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int Geometry(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return 1;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::printf("%dx%d+%d+%d\n", attributes.width, attributes.height, x, y);
    return 0;
}

QImage GrabScreen(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!shot) return {};
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            image.setPixel(x, y, static_cast<QRgb>(XGetPixel(shot, x, y) & 0xFFFFFF));
    XDestroyImage(shot);
    return image;
}

bool OneColour(const QImage& image, const QRect& part) {
    const QRect inside = part.intersected(image.rect());
    if (inside.isEmpty()) return true;
    const QRgb first = image.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
        for (int x = inside.left(); x <= inside.right(); x += 3)
            if (image.pixel(x, y) != first) return false;
    return true;
}

// Polls ten times a second: a drawn window does not change between polls;
// an empty screen, and the part of a screen a picture should cover, are one
// colour until it is drawn.
int Settled(Display* display, double seconds, const QRect& part) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(1);
    QImage last;
    auto since = steady_clock::now();
    while (steady_clock::now() < deadline) {
        const QImage now = GrabScreen(display);
        if (now.isNull() || OneColour(now, part.isNull() ? now.rect() : part) || now != last) {
            last = now;
            since = steady_clock::now();
        } else if (duration<double>(steady_clock::now() - since).count() >= seconds) {
            return 0;
        }
        std::this_thread::sleep_for(milliseconds(100));
    }
    std::fprintf(stderr, "x_probe: the screen did not settle\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: x_probe close|geometry TITLE | pixel X Y | shot FILE | settled SECONDS [X Y W H]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_probe: no X display\n");
        return 2;
    }
    const std::string command = argv[1];
    int status = 2;
    if (command == "close" || command == "geometry") {
        const Window window = FindTitled(display, DefaultRootWindow(display), argv[2]);
        status = !window ? 1 : command == "close" ? Close(display, window) : Geometry(display, window);
    } else if (command == "pixel" && argc >= 4) {
        const QImage image = GrabScreen(display);
        const int x = std::atoi(argv[2]);
        const int y = std::atoi(argv[3]);
        if (image.valid(x, y)) {
            std::printf("%06X\n", image.pixel(x, y) & 0xFFFFFF);
            status = 0;
        }
    } else if (command == "settled") {
        const QRect part =
            argc >= 7 ? QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]))
                      : QRect();
        status = Settled(display, std::atof(argv[2]), part);
    } else if (command == "shot") {
        status = GrabScreen(display).save(argv[2]) ? 0 : 1;
    }
    XCloseDisplay(display);
    return status;
}
