// Looking into the display list by name, and a text dump of what is on screen.
#pragma once

#include <string>
#include <vector>

#include "platform/display_object.hpp"

namespace grib {

// The topmost object of that name under `root` (last in stacking order); with `visibleOnly`, only one on screen.
ObjectPtr findByName(const Group& root, const std::string& name, bool visibleOnly = false);
std::vector<ObjectPtr> findAllByName(const Group& root, const std::string& name);

// One line per visible object, in stacking order (groups too):
//   NAME KIND IMAGE x=CX y=CY w=W h=H a=ALPHA "TEXT"
// NAME is "-" when unnamed, IMAGE the image shown or "-", CX/CY the centre and W/H the size in content
// units after scaling (one decimal), ALPHA the alpha on screen (two decimals), TEXT the text shown with
// backslash, quote and newline escaped, "" for objects without text.
std::vector<std::string> dumpStage(const Group& root);

// What an object shows: the image path of images, buttons, animations and particles, else "".
std::string shownImage(const DisplayObject& o);
// What an object says: the text of texts and text fields (dots for secure ones), else "".
std::string shownText(const DisplayObject& o);

}  // namespace grib
