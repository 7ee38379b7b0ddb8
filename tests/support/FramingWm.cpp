// A window manager for tests on a real X server: it frames every top-level
// window as a desktop does (a border and a title bar, the window reparented
// into its frame, its extents told in _NET_FRAME_EXTENTS), places a window
// it maps by the gravity the window asks for, moves a shown one to where it
// asks its inside to be, and gives a hidden window back to the root, where
// Qt no longer sees its frame. Xvfb alone has no frames, so a window whose place went
// wrong only beside a frame looks right there.
//
// framing_wm returns once it manages the screen and goes on in the
// background until the X server ends: `framing_wm && exec test-program`.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

constexpr int kBorder = 1;
constexpr int kTitle = 20;

std::map<Window, Window> g_framed; // a window, its frame
Atom g_frameExtents = 0;

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

int gravityOf(Display* d, Window w) {
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(d, w, &hints, &supplied) && (hints.flags & PWinGravity)) return hints.win_gravity;
    return NorthWestGravity;
}

// Where the frame lies for a window that asks for (x, y): static gravity
// keeps the window itself there, north-west puts the frame's corner there.
void frameCorner(int gravity, int x, int y, int& fx, int& fy) {
    fx = gravity == StaticGravity ? x - kBorder : x;
    fy = gravity == StaticGravity ? y - kTitle : y;
}

// The window's place on the root, as a manager tells it after a change.
void tellPlace(Display* d, Window w, int fx, int fy, int width, int height) {
    XEvent e{};
    e.xconfigure.type = ConfigureNotify;
    e.xconfigure.event = w;
    e.xconfigure.window = w;
    e.xconfigure.x = fx + kBorder;
    e.xconfigure.y = fy + kTitle;
    e.xconfigure.width = width;
    e.xconfigure.height = height;
    XSendEvent(d, w, False, StructureNotifyMask, &e);
}

void frame(Display* d, Window root, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.override_redirect) return;
    int fx = 0, fy = 0;
    frameCorner(gravityOf(d, w), a.x, a.y, fx, fy);
    const Window f = XCreateSimpleWindow(d, root, fx, fy, static_cast<unsigned>(a.width + 2 * kBorder),
                                         static_cast<unsigned>(a.height + kTitle + kBorder), 0, 0, 0x808080);
    XSelectInput(d, f, SubstructureRedirectMask | SubstructureNotifyMask);
    XAddToSaveSet(d, w);
    const long extents[] = {kBorder, kBorder, kTitle, kBorder}; // left, right, top, bottom
    XChangeProperty(d, w, g_frameExtents, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents), 4);
    XReparentWindow(d, w, f, kBorder, kTitle);
    XMapWindow(d, f);
    g_framed[w] = f;
    tellPlace(d, w, fx, fy, a.width, a.height);
}

// A window hidden by its program goes back to the root where it stands.
void unframe(Display* d, Window root, Window w) {
    auto it = g_framed.find(w);
    if (it == g_framed.end()) return;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child);
    XDeleteProperty(d, w, g_frameExtents);
    XReparentWindow(d, w, root, x, y);
    XRemoveFromSaveSet(d, w);
    XDestroyWindow(d, it->second);
    g_framed.erase(it);
}

void configure(Display* d, const XConfigureRequestEvent& r) {
    auto it = g_framed.find(r.window);
    if (it == g_framed.end()) {
        XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
        XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &c);
        return;
    }
    XWindowAttributes frameNow, now;
    XGetWindowAttributes(d, it->second, &frameNow);
    XGetWindowAttributes(d, r.window, &now);
    // Shown, a window asks for the place of its inside, whatever its
    // gravity, as the desktops' managers take it.
    const int fx = (r.value_mask & CWX) ? r.x - kBorder : frameNow.x;
    const int fy = (r.value_mask & CWY) ? r.y - kTitle : frameNow.y;
    const int width = (r.value_mask & CWWidth) ? r.width : now.width;
    const int height = (r.value_mask & CWHeight) ? r.height : now.height;
    XMoveResizeWindow(d, it->second, fx, fy, static_cast<unsigned>(width + 2 * kBorder),
                      static_cast<unsigned>(height + kTitle + kBorder));
    XResizeWindow(d, r.window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    tellPlace(d, r.window, fx, fy, width, height);
}

} // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "framing_wm: no X server\n");
        return 1;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    // What a desktop's manager says of itself, so that Qt reads the frames'
    // extents as it does there.
    g_frameExtents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    const Window check = XCreateSimpleWindow(d, root, -1, -1, 1, 1, 0, 0, 0);
    const Atom checkAtom = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    for (Window on : {root, check})
        XChangeProperty(d, on, checkAtom, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    const Atom supported[] = {checkAtom, g_frameExtents};
    XChangeProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
    XSync(d, False);
    XSetErrorHandler(ignoreErrors);
    // Managing now: the caller may start its program.
    if (fork() != 0) return 0;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e); // ends the process when the server goes
        switch (e.type) {
        case MapRequest:
            if (!g_framed.count(e.xmaprequest.window)) frame(d, root, e.xmaprequest.window);
            XMapWindow(d, e.xmaprequest.window);
            break;
        case ConfigureRequest:
            configure(d, e.xconfigurerequest);
            break;
        case UnmapNotify:
            if (e.xunmap.event != root) unframe(d, root, e.xunmap.window);
            break;
        case DestroyNotify:
            if (auto it = g_framed.find(e.xdestroywindow.window); it != g_framed.end()) {
                XDestroyWindow(d, it->second);
                g_framed.erase(it);
            }
            break;
        default:
            break;
        }
    }
}
