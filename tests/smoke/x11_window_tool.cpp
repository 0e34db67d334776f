// A small X11 helper for the smoke test: waits for a window manager, a menu
// or a top-level window with a given title to appear, asks it to close the way a
// window manager's close button does (WM_DELETE_WINDOW), checks that its
// frame lies on the screen or that it is painted to its edges, or types key
// chords into it through the XTEST extension, as a keyboard would.
//
//   x11_window_tool wm      <seconds>
//   x11_window_tool menu    <seconds>
//   x11_window_tool wait    <title> <seconds>
//   x11_window_tool close   <title>
//   x11_window_tool inside  <title>
//   x11_window_tool framed  <title> <seconds>
//   x11_window_tool painted <title> <seconds>
//   x11_window_tool key     <title> <chord>...    chords such as alt+h, Down, Return
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string WindowTitle(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
        std::string title(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        std::string title(name);
        XFree(name);
        return title;
    }
    return {};
}

Window FindWindow(Display* display, Window parent, const std::string& title) {
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        const bool mapped = XGetWindowAttributes(display, children[i], &attributes) &&
                            attributes.map_state == IsViewable;
        if (mapped && WindowTitle(display, children[i]) == title) {
            found = children[i];
        } else {
            found = FindWindow(display, children[i], title);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Asks again every 50 ms until the condition holds or the time is up, so
// that a slow machine only waits longer.
template <typename Condition>
bool PollUntil(int seconds, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

int Wait(Display* display, const std::string& title, int seconds) {
    if (PollUntil(seconds,
                  [&] { return FindWindow(display, DefaultRootWindow(display), title) != 0; })) {
        return 0;
    }
    std::fprintf(stderr, "no window titled \"%s\" within %d s\n", title.c_str(), seconds);
    return 1;
}

// A 32-bit property of a window, as many values as it holds up to count.
std::vector<unsigned long> CardinalProperty(Display* display, Window window, const char* name,
                                            Atom type, unsigned long count) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0,
                           static_cast<long>(count), False, type, &actualType, &format, &items,
                           &remaining, &data) == Success &&
        data != nullptr) {
        if (actualType == type && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + items);
        }
        XFree(data);
    }
    return values;
}

// A window manager is running once the root names a check window that names
// itself: it then redirects every top-level window's mapping to itself.
bool WindowManagerRuns(Display* display) {
    const std::vector<unsigned long> check = CardinalProperty(
        display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
    if (check.empty()) return false;
    const Window checkWindow = check.front();
    const std::vector<unsigned long> self =
        CardinalProperty(display, checkWindow, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
    return !self.empty() && self.front() == checkWindow;
}

int WaitForWindowManager(Display* display, int seconds) {
    if (PollUntil(seconds, [&] { return WindowManagerRuns(display); })) return 0;
    std::fprintf(stderr, "no window manager within %d s\n", seconds);
    return 1;
}

int Close(Display* display, const std::string& title) {
    const Window window = FindWindow(display, DefaultRootWindow(display), title);
    if (window == 0) {
        std::fprintf(stderr, "no window titled \"%s\"\n", title.c_str());
        return 1;
    }
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

// The window as the screen shows it: the window manager's frame around it
// where there is one, the window itself where there is none.
Window OutermostWindow(Display* display, Window window) {
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

int Inside(Display* display, const std::string& title) {
    const Window window = FindWindow(display, DefaultRootWindow(display), title);
    if (window == 0) {
        std::fprintf(stderr, "no window titled \"%s\"\n", title.c_str());
        return 1;
    }
    XWindowAttributes frame;
    if (!XGetWindowAttributes(display, OutermostWindow(display, window), &frame)) return 2;
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const int width = frame.width + 2 * frame.border_width;
    const int height = frame.height + 2 * frame.border_width;
    std::printf("frame at %d,%d, %dx%d, on a %dx%d screen\n", frame.x, frame.y, width, height,
                screenWidth, screenHeight);
    const bool inside = frame.x >= 0 && frame.y >= 0 && frame.x + width <= screenWidth &&
                        frame.y + height <= screenHeight;
    return inside ? 0 : 1;
}

// A menu open on the screen: a viewable top-level window that no window
// manager handles and that says it is a menu.
bool MenuOpen(Display* display) {
    const Atom types[] = {XInternAtom(display, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False),
                          XInternAtom(display, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False)};
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return false;
    }
    bool open = false;
    for (unsigned int i = 0; i < count && !open; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable || !attributes.override_redirect) {
            continue;
        }
        for (const unsigned long type :
             CardinalProperty(display, children[i], "_NET_WM_WINDOW_TYPE", XA_ATOM, 8)) {
            open = open || type == types[0] || type == types[1];
        }
    }
    if (children != nullptr) XFree(children);
    return open;
}

int WaitForMenu(Display* display, int seconds) {
    if (PollUntil(seconds, [&] { return MenuOpen(display); })) return 0;
    std::fprintf(stderr, "no menu open within %d s\n", seconds);
    return 1;
}

struct Frame {
    int x, y, width, height;
};

// The whole frame around a window framed by a window manager: the window's
// own area on the screen grown by the extents the manager announces; none
// before the manager has framed it.
std::optional<Frame> ManagedFrame(Display* display, Window window) {
    const std::vector<unsigned long> extents =
        CardinalProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (extents.size() != 4 || !XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        return std::nullopt;
    }
    const int left = static_cast<int>(extents[0]);
    const int right = static_cast<int>(extents[1]);
    const int top = static_cast<int>(extents[2]);
    const int bottom = static_cast<int>(extents[3]);
    return Frame{x - left, y - top, attributes.width + left + right,
                 attributes.height + top + bottom};
}

// Waits until the window manager has framed the window and the whole frame
// lies on the screen, then prints where it is; at the deadline, prints where
// it last was.
int Framed(Display* display, const std::string& title, int seconds) {
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    std::optional<Frame> frame;
    const bool inside = PollUntil(seconds, [&] {
        const Window window = FindWindow(display, DefaultRootWindow(display), title);
        frame = window == 0 ? std::nullopt : ManagedFrame(display, window);
        return frame && frame->x >= 0 && frame->y >= 0 && frame->x + frame->width <= screenWidth &&
               frame->y + frame->height <= screenHeight;
    });
    if (!frame) {
        std::fprintf(stderr, "no framed window titled \"%s\" within %d s\n", title.c_str(),
                     seconds);
        return 1;
    }
    std::printf("frame at %d,%d, %dx%d, on a %dx%d screen\n", frame->x, frame->y, frame->width,
                frame->height, screenWidth, screenHeight);
    return inside ? 0 : 1;
}

// The black pixels of the window's outermost rows and columns, where nothing
// of the program is black: pixels left unpainted show black on a new display.
struct BlackEdges {
    int top = 0, bottom = 0, left = 0, right = 0;
    bool AllClear() const { return top + bottom + left + right == 0; }
};

std::optional<BlackEdges> BlackEdgesOf(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width < 2 ||
        attributes.height < 2) {
        return std::nullopt;
    }
    const int width = attributes.width;
    const int height = attributes.height;
    XImage* const image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return std::nullopt;
    const unsigned long black = BlackPixel(display, DefaultScreen(display));
    const auto isBlack = [&](int x, int y) { return XGetPixel(image, x, y) == black ? 1 : 0; };
    BlackEdges edges;
    for (int x = 0; x < width; ++x) {
        edges.top += isBlack(x, 0);
        edges.bottom += isBlack(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        edges.left += isBlack(0, y);
        edges.right += isBlack(width - 1, y);
    }
    XDestroyImage(image);
    return edges;
}

// Waits until the window's outermost rows and columns hold no black pixel;
// at the deadline, says how many each still holds.
int Painted(Display* display, const std::string& title, int seconds) {
    std::optional<BlackEdges> edges;
    const bool painted = PollUntil(seconds, [&] {
        const Window window = FindWindow(display, DefaultRootWindow(display), title);
        edges = window == 0 ? std::nullopt : BlackEdgesOf(display, window);
        return edges && edges->AllClear();
    });
    if (painted) return 0;
    if (!edges) {
        std::fprintf(stderr, "no window titled \"%s\" to read within %d s\n", title.c_str(),
                     seconds);
        return 1;
    }
    std::fprintf(stderr,
                 "black pixels along the edges after %d s: top %d, bottom %d, left %d, right %d\n",
                 seconds, edges->top, edges->bottom, edges->left, edges->right);
    return 1;
}

// The key codes of a chord such as "ctrl+shift+Tab": modifiers first, each
// part named as an X key symbol; "alt" and "ctrl" stand for the left keys.
std::vector<KeyCode> ChordKeys(Display* display, const std::string& chord) {
    std::vector<KeyCode> keys;
    std::size_t start = 0;
    while (start <= chord.size()) {
        const std::size_t plus = chord.find('+', start);
        std::string part = chord.substr(start, plus == std::string::npos ? plus : plus - start);
        if (part == "alt") part = "Alt_L";
        if (part == "ctrl") part = "Control_L";
        if (part == "shift") part = "Shift_L";
        const KeySym symbol = XStringToKeysym(part.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0) return {};
        keys.push_back(code);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return keys;
}

void PressChord(Display* display, const std::vector<KeyCode>& keys) {
    for (const KeyCode key : keys) XTestFakeKeyEvent(display, key, True, CurrentTime);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        XTestFakeKeyEvent(display, *key, False, CurrentTime);
    }
    XSync(display, False);
}

int Key(Display* display, const std::string& title, const std::vector<std::string>& chords) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTEST extension\n");
        return 2;
    }
    const Window window = FindWindow(display, DefaultRootWindow(display), title);
    if (window == 0) {
        std::fprintf(stderr, "no window titled \"%s\"\n", title.c_str());
        return 1;
    }
    // Without a window manager nobody hands out the keyboard: give it to the
    // window, as clicking into it would. A window that has it keeps it, and
    // so does a menu open on it.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus != window) {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    for (const std::string& chord : chords) {
        const std::vector<KeyCode> keys = ChordKeys(display, chord);
        if (keys.empty()) {
            std::fprintf(stderr, "unknown key chord \"%s\"\n", chord.c_str());
            return 2;
        }
        PressChord(display, keys);
        // Let the program open a menu or move within it before the next key.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: %s wm <seconds> | menu <seconds> | wait <title> <seconds> | close <title> | "
            "inside <title> | framed <title> <seconds> | painted <title> <seconds> | "
            "key <title> <chord>...\n",
            argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    // Windows come and go while the tool walks the tree or reads them (a
    // window manager's check window as it starts, a menu as it closes): a
    // window gone is a window not found, not the end of the tool.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const std::string command = argv[1];
    const std::string title = argv[2];
    int result = 2;
    if (command == "wm") result = WaitForWindowManager(display, std::atoi(argv[2]));
    if (command == "menu") result = WaitForMenu(display, std::atoi(argv[2]));
    if (command == "wait" && argc >= 4) result = Wait(display, title, std::atoi(argv[3]));
    if (command == "close") result = Close(display, title);
    if (command == "inside") result = Inside(display, title);
    if (command == "framed" && argc >= 4) result = Framed(display, title, std::atoi(argv[3]));
    if (command == "painted" && argc >= 4) result = Painted(display, title, std::atoi(argv[3]));
    if (command == "key" && argc >= 4) {
        result = Key(display, title, std::vector<std::string>(argv + 3, argv + argc));
    }
    XCloseDisplay(display);
    return result;
}
