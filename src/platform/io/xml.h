#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel {

/// An XML element as a plain value. Comments and processing instructions are dropped, and texts are trimmed.
struct XmlElement {
  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  /// The root element. Throws `DataError` unless the document is well formed. No entity is ever fetched.
  static XmlElement parse(std::string_view document);
  std::string toString() const;

  /// The first child of that name, or null.
  const XmlElement* find(std::string_view childName) const;
  /// The first child of that name, or an empty element, so that look-ups can be chained.
  const XmlElement& operator[](std::string_view childName) const;
  /// The first child of that name, appended when there is none.
  XmlElement& ensure(std::string_view childName);
  XmlElement& append(std::string childName, std::string childText = {});

  std::optional<std::string> attribute(std::string_view attributeName) const;
  void setAttribute(std::string_view attributeName, std::string value);

  bool operator==(const XmlElement&) const = default;
};

}  // namespace varnel
