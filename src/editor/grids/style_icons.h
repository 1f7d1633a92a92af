#pragma once
#include <QIcon>

// The pictures of the style lists: list 1 point markers (17), list 2 line
// styles (10), list 3 colours (7), by 1-based index; a null icon otherwise.
QIcon StyleIcon(int list, int index);
