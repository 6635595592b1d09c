#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/io/http.h"
#include "platform/io/json.h"
#include "platform/io/xml.h"

namespace varnel {

class VGlobal;
class VURLLoader;

class INet {
 public:
  enum class Method { Get, Post };
  enum ReplyKind { TYPE_STRING, TYPE_XML, TYPE_JSON };
  using Reply = std::variant<std::string, XmlElement, JsonValue>;
  using ErrorCallback = std::function<void(const std::string& reason)>;
  using ResultCallback = std::function<void(Reply reply)>;

  virtual ~INet() = default;

  /// Stores what the next `run` sends, and where every answer goes from now on.
  virtual void setVariables(std::string endpoint, FormVariables variables, ErrorCallback failed,
                            ResultCallback answered) = 0;
  virtual void run(Method method, ReplyKind kind) = 0;
};

/// Sends the requests of scripts. A reply that does not parse as its kind is a failed request.
class VNet : public INet {
 public:
  explicit VNet(VGlobal& global);

  void setVariables(std::string endpoint, FormVariables variables, ErrorCallback failed,
                    ResultCallback answered) override;
  void run(Method method, ReplyKind kind) override;

 private:
  void configureListeners(VURLLoader& loader);
  void completeHandler(VURLLoader& loader);
  void ioErrorHandler(const std::string& reason);

  VGlobal& global_;
  std::string endpoint_;
  FormVariables variables_;
  ErrorCallback failed_;
  ResultCallback answered_;
  ReplyKind kind_ = TYPE_XML;
};

}  // namespace varnel
