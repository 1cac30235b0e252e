#pragma once

#include <QString>

// The product texts, translated at the moment they are asked for.
class AppInfo
{
public:
    static AppInfo* instance();

    QString productName() const;
    QString authorLine() const;
    QString versionLabel() const;
    QString releaseLabel() const;
    QString city() const;
    QString country() const;

private:
    AppInfo() = default;
};
