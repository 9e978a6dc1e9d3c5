#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Owner.h"
#include "schema/Messages.h"

namespace client {

// The credentials with which this device logs in, kept across runs, and the requests that use them.
class Account : public base::Owner {
public:
  static constexpr char kCentreNameKey[] = "centre_name";
  static constexpr char kShowNameKey[] = "user_show_name";
  // Posted when the player logs out; the scene then leads back to the login screen, without a popup.
  static constexpr char kQuietLogout[] = "ACCOUNT_QUIET_LOGOUT";

  Account();
  ~Account();

  void loadFromFile();
  void save();
  // Empties the stores. In memory only the game server's credentials go.
  void reset();
  // False when the last save or reset could not be written, so that the next start would not find what is
  // held now.
  bool isSaved() const { return _isSaved; }
  // The stored account had a name but its password was lost (a damaged or missing credentials file).
  bool hasLostItsKey() const { return _hasLostItsKey; }

  // Sends whatever is held, even an empty name: the server decides.
  void reqLogin();
  void reqFastCreate();
  void reqCentreFastCreate();
  void reqLogout();
  void logout();
  // Null before the first.
  const proto::LoginResult* getLoginResult() const { return _loginResult.get(); }
  // Tells the player why that login was refused.
  void showLoginRefusal() const;
  static std::string getClientVersion();

  bool getIsRegisted() const { return _isRegisted; }
  void setIsRegisted(bool isRegisted) { _isRegisted = isRegisted; }
  int64_t getId() const { return _id; }
  void setId(int64_t id) { _id = id; }
  const std::string& getName() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  const std::string& getPassword() const { return _password; }
  void setPassword(std::string password) { _password = std::move(password); }
  const std::string& getChannel() const { return _channel; }
  void setChannel(std::string channel) { _channel = std::move(channel); }
  const std::string& getSign() const { return _sign; }
  void setSign(std::string sign) { _sign = std::move(sign); }

  const std::string& getCentreName() const { return _centreName; }
  // Also the name that is shown.
  void setCentreName(std::string name);
  const std::string& getCentrePassword() const { return _centrePassword; }
  void setCentrePassword(std::string password) { _centrePassword = std::move(password); }
  std::string getShowName() const;
  void setShowName(std::string name) { _showName = std::move(name); }

  // What the player typed, until the account centre confirms it.
  const std::string& getTempUserName() const { return _tempUserName; }
  void setTempUserName(std::string name) { _tempUserName = std::move(name); }
  const std::string& getTempPassword() const { return _tempPassword; }
  void setTempPassword(std::string password) { _tempPassword = std::move(password); }
  // Whether the account centre was asked for a temporary account.
  bool getIsFastCreate() const { return _isFastCreate; }
  void setIsFastCreate(bool isFastCreate) { _isFastCreate = isFastCreate; }

private:
  void keepOrphanedSecrets() const;
  void onLoginResult(const proto::LoginResult& result);
  void forceOfflined() const;
  void onLoginVersionChangeS2C() const;

  bool _isRegisted = false;
  int64_t _id = 0;
  std::string _name;
  std::string _password;
  std::string _channel;
  std::string _sign;
  std::string _centreName;
  std::string _centrePassword;
  std::optional<std::string> _showName;
  std::string _tempUserName;
  std::string _tempPassword;
  bool _isFastCreate = false;
  bool _isSaved = true;
  bool _hasLostItsKey = false;
  std::unique_ptr<proto::LoginResult> _loginResult;
};

}  // namespace client
