/*
 * Converts between XML text and a tree of `XmlElement` values. Parsing goes through pugixml, whose
 * nodes are copied into plain values, so nothing in the result points into the parser's document.
 * The text is checked for size and zero bytes before parsing, and the tree for a single root,
 * depth and repeated attributes after it. Writing walks the same tree recursively and escapes
 * texts and attribute values. The look-ups take the first match among children or attributes, in
 * document order.
 */
#include "platform/io/xml.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/io/data_error.h"

namespace varnel {
namespace {

// The root is at depth 1, so 100 levels pass and the next one throws. This bounds the recursion
// here, and that of writing a parsed tree.
constexpr int kDeepest = 100;
/// Parsed, a document takes some 65 times its text, and the largest table of a game is a few KB.
constexpr std::size_t kLargestDocument = 4UL << 20;

std::string trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blanks alone the search gives npos, which `min` turns into the whole length. The text is
  // then empty, and below npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

XmlElement toElement(const pugi::xml_node& node, int depth) {
  if (depth > kDeepest) throw DataError("its elements are nested absurdly deep");
  XmlElement element{node.name()};
  std::set<std::string_view> names;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // pugixml itself lets a repeated attribute through. The set's views point into its document,
    // which outlives this call.
    if (!names.insert(attribute.name()).second) {
      throw DataError(fmt::format("its element {} has the attribute {} twice", node.name(), attribute.name()));
    }
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(toElement(child, depth + 1));
    } else {
      // Each run of text is trimmed on its own and joined without a gap: "one <b/> two" gives
      // "onetwo".
      element.text += trimmed(child.value());
    }
  }
  return element;
}

/// Tabs and line breaks are escaped too, or a reader would normalise them.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char byte : text) {
    switch (byte) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\0': break;
      // A tab becomes "&#9;". Bytes of multi-byte UTF-8 characters are negative where char is
      // signed, so the test for more than 0 lets them through unchanged.
      default: out += byte > 0 && byte < ' ' ? fmt::format("&#{};", int{byte}) : std::string(1, byte);
    }
  }
}

// Names are written as they are, so they must already be valid XML names.
void appendElement(std::string& out, const XmlElement& element) {
  out += "<" + element.name;
  for (const auto& [name, value] : element.attributes) {
    out += " " + name + "=\"";
    appendEscaped(out, value);
    out += '"';
  }
  if (element.text.empty() && element.children.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  // All text goes before the children, as its place among them is not kept: "x<b/>y" is written
  // back as "xy<b/>".
  appendEscaped(out, element.text);
  for (const XmlElement& child : element.children) appendElement(out, child);
  out += "</" + element.name + ">";
}

}  // namespace

XmlElement XmlElement::parse(std::string_view document) {
  if (document.size() > kLargestDocument)
    throw DataError(fmt::format("it is larger than {} MiB", kLargestDocument >> 20));
  // The parser would take it for the end, and pass over whatever follows.
  if (document.find('\0') != std::string_view::npos) throw DataError("it is not XML in UTF-8: it holds a zero byte");

  // As a fragment, whatever stands beside the root element is kept, and can be refused.
  pugi::xml_document parsed;
  const pugi::xml_parse_result result = parsed.load_buffer(
      document.data(), document.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
  if (!result) {
    const auto line = std::ranges::count(document.substr(0, result.offset), '\n') + 1;
    throw DataError(fmt::format("it is not well-formed XML (line {}: {})", line, result.description()));
  }
  const pugi::xml_node root = parsed.first_child();
  // An empty document has no first child; the null node it gives is no element, so it is refused
  // here too.
  if (root.type() != pugi::node_element || root.next_sibling()) throw DataError("it is not XML with one root element");
  return toElement(root, 1);
}

std::string XmlElement::toString() const {
  std::string out;
  appendElement(out, *this);
  return out;
}

const XmlElement* XmlElement::find(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

const XmlElement& XmlElement::operator[](std::string_view childName) const {
  // Shared by every failed look-up. It has no children, so looking further into it gives itself
  // again.
  static const XmlElement missing;
  const XmlElement* child = find(childName);
  return child ? *child : missing;
}

// The reference, like that from `append`, holds only until `children` next grows, since the vector
// may then move its elements. Take it again after adding a sibling.
XmlElement& XmlElement::ensure(std::string_view childName) {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? append(std::string(childName)) : *found;
}

XmlElement& XmlElement::append(std::string childName, std::string childText) {
  children.push_back({std::move(childName), std::move(childText)});
  return children.back();
}

std::optional<std::string> XmlElement::attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes) {
    if (key == attributeName) return value;
  }
  return std::nullopt;
}

// A replaced value keeps its attribute's place, and no name is added twice, which `parse` would
// refuse.
void XmlElement::setAttribute(std::string_view attributeName, std::string value) {
  const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == attributeName; });
  if (found == attributes.end()) {
    attributes.emplace_back(attributeName, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

}  // namespace varnel
