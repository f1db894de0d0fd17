// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop asks for high contrast, as its settings portal tells it.
#include "qt/desktop_contrast.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace yolkanto {

namespace {

// The session-bus service, object path and settings interface of the desktop portal; both the
// change signal and the ReadAll call use them.
const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Settings = QStringLiteral("org.freedesktop.portal.Settings");

// The groups the portal files the settings under that say so.
const QStringList Groups{
    QStringLiteral("org.freedesktop.appearance"), QStringLiteral("org.gnome.desktop.a11y.interface"),
    QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("org.kde.kdeglobals.General")};

// Older portals wrap each value in one variant more.
QVariant unwrapped(QVariant value) {
    // Unwraps as many layers as there are: a variant holding a variant holding 1 takes two passes
    // and yields 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

DesktopContrast::DesktopContrast(std::function<void(bool)> changed) : changed_(std::move(changed)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is subscribed or asked, so `changed_` is never called.
    if (!bus.isConnected()) return;
    // Subscribed before ReadAll goes out, so a setting that changes while the answer is pending is
    // still heard.
    bus.connect(Portal, PortalPath, Settings, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage readAll =
        QDBusMessage::createMethodCall(Portal, PortalPath, Settings, QStringLiteral("ReadAll"));
    readAll << Groups;
    // Parented to this object, so it is freed with it if no answer ever comes; once the answer is
    // in, deleteLater frees it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        QDBusMessage reply = call->reply();
        // An error reply or an empty one leaves the wish unheard: `changed_` is not called.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
        QMap<QString, QVariantMap> groups;
        reply.arguments().constFirst().value<QDBusArgument>() >> groups;
        for (auto group = groups.cbegin(); group != groups.cend(); ++group)
            for (auto setting = group->cbegin(); setting != group->cend(); ++setting)
                take(group.key(), setting.key(), setting.value());
        // After ReadAll the wish is reported once, true or false; later only flips are reported.
        changed_(!asking_.isEmpty());
    });
}

bool DesktopContrast::asksForHighContrast(const QString& group, const QString& key, const QVariant& value) {
    QVariant v = unwrapped(value);
    if (group == Groups[0] && key == QStringLiteral("contrast")) return v.toUInt() == 1;
    if (group == Groups[1] && key == QStringLiteral("high-contrast")) return v.toBool();
    // GNOME's HighContrast and HighContrastInverse.
    if (group == Groups[2] && key == QStringLiteral("gtk-theme"))
        return v.toString().startsWith(QStringLiteral("HighContrast"), Qt::CaseInsensitive);
    // Breeze High Contrast, and the schemes people name after it.
    if (group == Groups[3] && key == QStringLiteral("ColorScheme"))
        return v.toString()
            .remove(QLatin1Char(' '))
            .contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive);
    // Any other group or key is taken as not asking.
    return false;
}

void DesktopContrast::take(const QString& group, const QString& key, const QVariant& value) {
    QString name = group + QLatin1Char(' ') + key;
    // Removing first keeps one entry per setting and drops one that no longer asks.
    asking_.removeAll(name);
    if (asksForHighContrast(group, key, value)) asking_.append(name);
}

void DesktopContrast::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (!Groups.contains(group)) return;
    bool before = !asking_.isEmpty();
    take(group, key, value.variant());
    // Called only when the overall answer flips: with two settings asking, one turning off calls
    // nothing.
    if (before != !asking_.isEmpty()) changed_(!asking_.isEmpty());
}

}  // namespace yolkanto
