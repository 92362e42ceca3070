/*
 * Reads the desktop's keyboard layouts and active group directly from the X server over Qt's xcb
 * connection. desktopKeyboardState gives Unknown when the platform is not xcb, when a Wayland
 * session is detected, when there is no connection or screen, or when either query fails.
 * Otherwise it hands the parsed rules names and the group index to keyboard::activeKeyboardState.
 * Each xcb reply is wrapped so that free releases it when the wrapper goes out of scope.
 */
#include "apps/klavimo/desktop_keyboard_probe.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <xcb/xcb.h>
// The XKB header names a field "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace nerq::klavimo {
namespace {

// xcb hands replies over in memory the caller releases with free.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply) { return ReplyPtr<Reply>(reply, &std::free); }

// A Wayland session counts even when Qt itself runs over xcb.
bool onWaylandDesktop() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return (display && *display) || (session && std::string_view(session) == "wayland");
}

std::optional<keyboard::DesktopLayouts> rulesNames(xcb_connection_t* connection, xcb_window_t root) {
    static constexpr std::string_view kName = "_XKB_RULES_NAMES";
    const auto atom = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, kName.size(), kName.data()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return std::nullopt;
    const auto property = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_STRING, 0, 1024), nullptr));
    if (!property || property->format != 8) return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(property.get()));
    return keyboard::parseRulesNames(std::string_view(bytes, xcb_get_property_value_length(property.get())));
}

std::optional<int> activeGroup(xcb_connection_t* connection) {
    // The extension data is cached per connection; present says whether the server has XKB at all.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!extension || !extension->present) return std::nullopt;
    // Asking for the extension again on a connection that already uses it changes nothing.
    const auto use = owned(xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (!use || !use->supported) return std::nullopt;
    const auto state = owned(
        xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    if (!state) return std::nullopt;
    return int(state->group);
}

}  // namespace

keyboard::KeyboardState desktopKeyboardState() {
    using keyboard::KeyboardState;
    // Both the Qt platform check and the session check must pass before any X request is made.
    if (QGuiApplication::platformName() != "xcb" || onWaylandDesktop()) return KeyboardState::Unknown;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return KeyboardState::Unknown;
    // The rules-names property is read from the first screen's root window.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return KeyboardState::Unknown;
    const auto layouts = rulesNames(connection, screen->root);
    const auto group = activeGroup(connection);
    if (!layouts || !group) return KeyboardState::Unknown;
    return keyboard::activeKeyboardState(*layouts, *group);
}

}  // namespace nerq::klavimo
