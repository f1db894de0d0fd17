// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game's window out of the desktop's task bar.
#include "qt/task_bar.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace yolkanto {

namespace {

// The few X11 calls this needs, from the libxcb that Qt's X11 platform plugin has already
// loaded: looked up rather than linked, the program runs on any desktop, X11 or not.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool load() {
        void* library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (!library) return false;
        internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(library, "xcb_intern_atom"));
        internAtomReply =
            reinterpret_cast<decltype(internAtomReply)>(dlsym(library, "xcb_intern_atom_reply"));
        changeProperty = reinterpret_cast<decltype(changeProperty)>(dlsym(library, "xcb_change_property"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(library, "xcb_flush"));
        return internAtom && internAtomReply && changeProperty && flush;
    }

    xcb_atom_t atom(xcb_connection_t* c, const char* name) {
        auto reply = internAtomReply(c, internAtom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        if (!reply) return XCB_ATOM_NONE;
        xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }
};

}  // namespace

void keepOutOfTaskBar(QWidget& window) {
    // Other platforms, the off-screen one among them, may answer as X11 without a connection.
    auto x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || !x11 || !x11->connection()) return;
    Xcb xcb;
    if (!xcb.load()) return;
    xcb_connection_t* c = x11->connection();
    xcb_atom_t state = xcb.atom(c, "_NET_WM_STATE");
    // The window manager reads the state of a window when it is mapped; Qt keeps the states it
    // finds there when it adds its own.
    xcb_atom_t skipTaskBar = xcb.atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb.changeProperty(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), state, XCB_ATOM_ATOM, 32, 1,
                       &skipTaskBar);
    xcb.flush(c);
}

}  // namespace yolkanto
