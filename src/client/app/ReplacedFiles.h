#pragma once

namespace client {

// The data folder's pictures' sheets, animations, fonts, close-up grids and the intro's battle are read only
// when a screen first needs them, long after start-up. Each that stands in for a packed file is read once
// at start-up, so that a damaged one is named while the player may still go on without it. Throws
// base::FileError, naming the file.
void checkReplacedFiles();

}  // namespace client
