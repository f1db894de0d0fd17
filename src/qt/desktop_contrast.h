// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop asks for high contrast, as its settings portal tells it: GNOME's own switch
// or its HighContrast theme, a KDE colour scheme for high contrast, or the portal's own word.
#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <functional>

namespace yolkanto {

class DesktopContrast : public QObject {
    Q_OBJECT
public:
    // `changed` hears the desktop's wish once it is known, and again whenever it changes. Qt 6.4
    // tells none of this itself; the question goes out without waiting for the answer, so the
    // window opens as fast with it, and a desktop without the portal leaves the wish unheard.
    explicit DesktopContrast(std::function<void(bool)> changed);

    // Whether a setting, from one of the names the portal files them under, asks for high contrast.
    static bool asksForHighContrast(const QString& group, const QString& key, const QVariant& value);

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void take(const QString& group, const QString& key, const QVariant& value);

    std::function<void(bool)> changed_;
    // Each setting that asks for it, by group and key: the desktop wants high contrast while any does.
    QStringList asking_;
};

}  // namespace yolkanto
