/*
 * Sends a form by GET or POST and hands the parsed reply to a callback. `setVariables` has to come
 * before `run`, which reads the stored endpoint and form and gives each request its own loader.
 * Transport errors and replies that do not parse end in the same error callback.
 */
#include "engine/loading/v_net.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/number.h"
#include "engine/loading/v_url_loader.h"
#include "platform/io/data_error.h"

namespace varnel {
namespace {

// Plain text is taken as it is, so only XML and JSON can fail here.
INet::Reply parseReply(const std::string& text, INet::ReplyKind kind) {
  if (kind == INet::TYPE_XML) return XmlElement::parse(text);
  if (kind == INet::TYPE_JSON) return JsonValue::parse(text);
  return text;
}

}  // namespace

VNet::VNet(VGlobal& global) : global_(global) {}

void VNet::setVariables(std::string endpoint, FormVariables variables, ErrorCallback failed, ResultCallback answered) {
  endpoint_ = std::move(endpoint);
  variables_ = std::move(variables);
  failed_ = std::move(failed);
  answered_ = std::move(answered);
}

void VNet::run(Method method, ReplyKind kind) {
  kind_ = kind;
  // The random number varies the address, so a cache that goes by address has no match. The
  // closing "&" lets the GET form follow directly; a POST sends it as the body.
  HttpRequest request{fmt::format("{}?varnelrand={}&", endpoint_, numberText(global_.host.random()))};
  if (method == Method::Get) {
    request.address += encodeForm(variables_);
  } else {
    request.body = encodeForm(variables_);
  }

  const auto loader = std::make_shared<VURLLoader>(global_);
  configureListeners(*loader);
  loader->load(request);
}

void VNet::configureListeners(VURLLoader& loader) {
  loader.addEventListener(Event::COMPLETE, [this, &loader] { completeHandler(loader); });
  loader.addEventListener(Event::IO_ERROR, [this](const Event& event) { ioErrorHandler(event.text); });
}

void VNet::completeHandler(VURLLoader& loader) {
  // The loader is finished, but its `data` stays readable for the parsing below.
  loader.die();
  Reply reply;
  try {
    reply = parseReply(loader.data, kind_);
  } catch (const DataError& error) {
    ioErrorHandler(error.what());
    return;
  }
  // A callback may start the next request, which replaces it; so a copy runs.
  if (const ResultCallback answered = answered_) answered(std::move(reply));
}

void VNet::ioErrorHandler(const std::string& reason) {
  if (const ErrorCallback failed = failed_) failed(reason);
}

}  // namespace varnel
