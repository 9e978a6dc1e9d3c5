#pragma once

#include <string>

#include "base/Owner.h"

namespace client {

inline constexpr int kTopGrade = 5;

// What every list, icon and sort reads of an owned thing without knowing its kind.
class Item : public base::Owner {
public:
  virtual ~Item() = default;

  // The server's instance id; 0 for a thing made from the tables alone.
  int getId() const { return _id; }
  void setId(int id) { _id = id; }
  int getConfigId() const { return _configId; }
  virtual void setConfigId(int configId) { _configId = configId; }

  const std::string& getName() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  int getGrade() const { return _grade; }
  void setGrade(int grade) { _grade = grade; }
  // The highest grade it can reach, which is its rarity.
  int getMaxGrade() const { return _maxGrade; }
  void setMaxGrade(int maxGrade) { _maxGrade = maxGrade; }
  int getSalePrice() const { return _salePrice; }
  void setSalePrice(int coins) { _salePrice = coins; }
  int getIconId() const { return _iconId; }
  void setIconId(int resourceId) { _iconId = resourceId; }

  // The tick of the pickers and bags. It is never sent or stored.
  bool isSelected = false;

private:
  int _id = 0;
  int _configId = 0;
  std::string _name;
  int _grade = 1;
  int _maxGrade = 0;
  int _salePrice = 0;
  int _iconId = 0;
};

}  // namespace client
