/*
 * Builds the licence text as a fixed list of lines. Only the credit, web domain and support
 * address come from the maker settings, each converted from UTF-8.
 */
#include "app/license_agreement.h"

#include "app/maker_settings.h"

// The list is built anew at every call, so the three setting-backed lines always show the current
// constants. The credit line is the setting alone. The web and mail lines put an emoji and a space
// before the setting's text. Headings start with an emoji and a space. Body paragraphs are single
// long entries, so any wrapping is left to whoever shows the lines. List items begin with a space
// and a dash.
QStringList LicenseAgreementLines() {
    // The headings carry emoji; the scales, warning sign and envelope need the
    // variation selector U+FE0F to show in colour.
    return {
        QStringLiteral("\U0001F4C4 Donationware License Agreement"),
        QString(),
        QStringLiteral("Software Title: Vek Maze"),
        QString::fromUtf8(MakerSettings::AuthorCredit),
        QString(),
        QStringLiteral("This software is provided as donationware. You are free to download and "
                       "use it for personal or non-commercial purposes."),
        QString(),
        QStringLiteral("\U0001F4A1 If you find this software useful, please consider supporting "
                       "its development through a voluntary donation."),
        QString(),
        QStringLiteral("\u2696\uFE0F Terms of Use"),
        QStringLiteral(" - You may install and use this software on any number of personal or "
                       "non-commercial systems."),
        QStringLiteral(" - You may not redistribute, reverse engineer, or modify this software."),
        QStringLiteral(" - Commercial use requires prior written permission from the author."),
        QStringLiteral(" - The source code is not available."),
        QString(),
        QStringLiteral("\u26A0\uFE0F Disclaimer"),
        QStringLiteral("This software is provided \"as-is\", without any warranties or guarantees "
                       "of any kind. The author is not liable for any damage or loss arising from "
                       "its use."),
        QString(),
        QStringLiteral("\U0001F4AC Contact"),
        QStringLiteral("For donations, commercial licensing, or inquiries, please visit:"),
        QStringLiteral("\U0001F310 ") + QString::fromUtf8(MakerSettings::WebDomain),
        QStringLiteral("\u2709\uFE0F ") + QString::fromUtf8(MakerSettings::SupportEmail),
    };
}
