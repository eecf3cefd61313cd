#pragma once

// How the windows of the program take up extra room and where they open.
//
// The main window is laid out in fixed twips; only the schedule frame and
// its grid grow with the window. growWithParent() keeps a child's right and
// bottom margins as designed, so it takes all the width and height the
// parent gains and never shrinks below its designed size.

class QWidget;

// From now on `child` keeps the right and bottom margins it has in its parent
// at this moment, its left and top edges staying where they are.
void growWithParent(QWidget* child);

// Places a window that has no owner beside `anchor` (to its right, or to its
// left where the right is short of room) and centred on it where neither side
// has room, always within the screen that shows `anchor`.
void placeBeside(QWidget* window, const QWidget* anchor);
