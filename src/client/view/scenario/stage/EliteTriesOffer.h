#pragma once

#include "base/Owner.h"

namespace client {

class ScenarioChapter;

// For a chapter with no elite stage left to sweep: offers one more try for each that may still buy one.
void offerEliteTries(const ScenarioChapter& chapter, base::Owner& asker);

}  // namespace client
