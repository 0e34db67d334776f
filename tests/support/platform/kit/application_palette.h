#pragma once

#include <QPalette>

// A light scheme with colours of its own, as GNOME's Adwaita has them.
QPalette AdwaitaLikePalette();

// A dark colour scheme as KDE's Breeze Dark hands it to Qt.
QPalette BreezeDarkPalette();

// Gives the whole application a palette while it lives, as a desktop's
// colour scheme does, and puts the one before back afterwards.
class ScopedApplicationPalette {
  public:
    explicit ScopedApplicationPalette(const QPalette& palette);
    ~ScopedApplicationPalette();
    ScopedApplicationPalette(const ScopedApplicationPalette&) = delete;
    ScopedApplicationPalette& operator=(const ScopedApplicationPalette&) = delete;

  private:
    const QPalette saved_;
};
