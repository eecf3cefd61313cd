#pragma once

class QWidget;

namespace about {

// The tall form of the logo, stretched over its box, as the splash screen
// and the About box show it. The printed pages use the wide form
// (":/logo.svg") of the same design.
QWidget* createLogoPicture(QWidget* parent, const char* objectName);

} // namespace about
