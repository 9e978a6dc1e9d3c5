#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace client {

// The dots under the bag's grid: one for each page, and over one of them the dot of the page shown.
class BagPageDots : public engine::Node {
public:
  // The page (from 1) that an offset of the grid shows, within 1 and `pages`.
  static int pageAt(float offsetX, float pageWidth, int pages);

  // Builds what it lacks for that many pages, and shows them when the page differs from the one shown.
  void show(int pages, int page);
  int page() const { return _page; }

private:
  std::vector<engine::Node*> _dots;
  engine::Node* _current = nullptr;
  int _pages = 0;
  int _page = -1;
};

}  // namespace client
