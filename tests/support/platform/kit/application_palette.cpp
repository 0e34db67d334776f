/*
 * Builds two application palettes, a light one and a dark one, and lets a test swap the whole
 * application's palette for a scope and restore it afterwards. The dark palette derives its frame
 * shades from its button colour and fades disabled texts. The light one sets fewer roles, and
 * roles it leaves alone keep the defaults of a fresh QPalette.
 */
#include "support/platform/kit/application_palette.h"

#include <QApplication>

// Only window, text, button, link and highlight roles are set; every other role keeps QPalette's
// default.
QPalette AdwaitaLikePalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(246, 245, 244));
    palette.setColor(QPalette::WindowText, QColor(46, 52, 54));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(46, 52, 54));
    palette.setColor(QPalette::Button, QColor(237, 235, 233));
    palette.setColor(QPalette::ButtonText, QColor(46, 52, 54));
    palette.setColor(QPalette::Link, QColor(27, 106, 203));
    palette.setColor(QPalette::Highlight, QColor(53, 132, 228));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// Base is the window colour itself, so views and windows share one background.
QPalette BreezeDarkPalette() {
    const QColor window(35, 38, 41);
    const QColor text(239, 240, 241);
    const QColor button(49, 54, 59);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, window);
    palette.setColor(QPalette::AlternateBase, button);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    // lighter and darker scale the button's HSV value: lighter(150) lifts it from 59 to about 88,
    // and darker(200) halves it to about 29.
    palette.setColor(QPalette::Light, button.lighter(150));
    palette.setColor(QPalette::Midlight, button.lighter(125));
    palette.setColor(QPalette::Mid, button.darker(150));
    palette.setColor(QPalette::Dark, button.darker(200));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(29, 153, 243));
    palette.setColor(QPalette::LinkVisited, QColor(155, 89, 182));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    // Disabled texts fade into the background, as the scheme's own effects make them.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 115));
    // All three disabled text roles share one grey, so any disabled text checks against the same
    // colour.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 113, 115));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 113, 115));
    return palette;
}

// The palette in use is saved in the initialiser list, before setPalette replaces it.
ScopedApplicationPalette::ScopedApplicationPalette(const QPalette& palette)
    : saved_(QApplication::palette()) {
    QApplication::setPalette(palette);
}

// Restores the palette saved at construction, whatever was set in between.
ScopedApplicationPalette::~ScopedApplicationPalette() {
    QApplication::setPalette(saved_);
}
