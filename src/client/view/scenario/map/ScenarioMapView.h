#pragma once

#include <map>

#include "client/model/scenario/ScenarioChapter.h"
#include "client/view/component/BaseView.h"
#include "client/view/scenario/ChapterMapHost.h"

namespace client {

class MapFlag;

// What else happens when a map turns to a flag.
struct FlagLook {
  bool animated = false;
  bool mark = false;     // A finger points at it.
  bool autoPop = false;  // Its stage popup opens.
};

// One track of a chapter: the painted land, the path, and a flag for each check point. Its host makes it the
// container of its scroll view.
class ScenarioMapView : public BaseView {
public:
  // Throws when a picture of the chapter is missing.
  ScenarioMapView(base::Weak<ChapterMapHost> host, const ScenarioChapter& chapter, bool isElite,
                  std::optional<int> flagTouchPriority = {});

  ChapterPtr getChapter() const;
  bool getIsElite() const { return _isElite; }
  // False for its first moment, so that the tap which brought the map does not reach a flag.
  bool enabledAlert() const { return _enabledAlert; }

  void updateMapFlags();
  // Centres the flag of the stage's index, whichever track the stage is on. Gives the new offset, if it has
  // one.
  std::optional<float> lookAtMapFlagByStage(const StagePtr& stage, FlagLook look = {});

private:
  engine::Node& addPicture(int resourceId, const std::string& complaint);
  void buildMapFlags(std::optional<int> touchPriority);

  base::Weak<ChapterMapHost> _host;
  int _chapterId;
  bool _isElite;
  bool _enabledAlert = false;
  std::map<int, MapFlag*> _flags;  // By check point index.
};

}  // namespace client
