/*
 * Feeds XML and JSON texts to the two parsers and checks the value trees they return, and for XML
 * the text written back from a tree. A failure is expected as a DataError, whose message failureOf
 * hands over where the wording matters. The Documents tests put both parsers to the same bounds on
 * nesting and size. Apart from one temporary folder, the tests work on texts built in memory.
 */
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/io/json.h"
#include "platform/io/xml.h"
#include "support/data_failure.h"
#include "support/temp_folder.h"

namespace varnel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

TEST(Xml, ReadsElementsAttributesAndTrimmedTexts) {
  const XmlElement root = XmlElement::parse(
      "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- a table -->\n<data id='7' note=''>\n"
      "  <Name>\n 甲 &amp; 乙 </Name><Name>second</Name><Rich><![CDATA[<b>&amp;</b>]]></Rich>\n</data>\n<!-- end "
      "-->\n");
  // The line breaks between the children are not kept as text of the root.
  EXPECT_EQ(root.text, "");
  // Elements of one name are kept apart: two of Name and one Rich make three.
  EXPECT_EQ(root.children.size(), 3);
  // Of several children with one name, the lookup gives the first.
  EXPECT_EQ(root["Name"].text, "甲 & 乙");
  EXPECT_EQ(root["Rich"].text, "<b>&amp;</b>");
  // A lookup that finds nothing still gives an element, an empty one, so lookups can be chained
  // without a check.
  EXPECT_EQ(root["Missing"]["Deeper"].text, "");
  EXPECT_EQ(root.attribute("id"), "7");
  EXPECT_EQ(root.attribute("note"), "");
  // An absent attribute differs from an empty one such as note.
  EXPECT_EQ(root.attribute("other"), std::nullopt);
}

TEST(Xml, EditsInPlace) {
  XmlElement root = XmlElement::parse("<a k='1'><b>old</b><unknown/></a>");
  // The element that is already there is returned, so it keeps its place before unknown, while a
  // new one such as c goes to the end.
  root.ensure("b").text = "new";
  root.ensure("c");
  root.setAttribute("k", "2");
  root.setAttribute("l", "3");
  EXPECT_EQ(root.toString(), R"(<a k="2" l="3"><b>new</b><unknown/><c/></a>)");
}

TEST(Xml, AnyTextReadsBackUnchanged) {
  for (const char* text : {"<&>\"'", "]]>", "&amp;", "a\r\nb\tc\rd", "\x01\x1F\x7F", "回合　", "\xFF\xC3"}) {
    XmlElement element{"varlable", text};
    // An XML reader turns a bare line break in an attribute into a space, so the writer has to
    // escape it for the value to come back.
    element.setAttribute("name", fmt::format(" {}\n", text));
    EXPECT_EQ(XmlElement::parse(element.toString()), element) << element.toString();
  }
}

TEST(Xml, WhatIsNotWellFormedIsRefused) {
  // The s suffix keeps the zero byte and what follows it in the string; a plain literal would end
  // at the zero and read as a whole document.
  for (const std::string& document : {""s, "text"s, "<a>"s, "<a></b>"s, "<a/><b/>"s, "<a/>tail"s, "head<a/>"s,
                                      "<a k=1/>"s, "<a k='1' k='2'/>"s, "<a/>\0<b"s, "<a/><"s}) {
    EXPECT_THROW(XmlElement::parse(document), DataError) << document;
  }
  EXPECT_THAT(failureOf([] { XmlElement::parse("<a>\n<b>\n</a>"); }), HasSubstr("line 3"));
}

TEST(Xml, NoEntityIsFetched) {
  const TempFolder folder;
  folder.write("file", "secret");
  // The document must parse: an exception here would fail the test just as the file's text would.
  const XmlElement root = XmlElement::parse(
      fmt::format("<!DOCTYPE a [<!ENTITY e SYSTEM 'file://{}/file'>]><a>&e;</a>", folder.path().string()));
  EXPECT_THAT(root.text, Not(HasSubstr("secret")));
}

TEST(Documents, EndlessNestingDoesNotOverflowTheStack) {
  constexpr int kDepth = 200'000;
  std::string xml;
  // Both texts are well formed, and the longer takes 1.4 million bytes, below the bound of 4 MiB,
  // so the depth is what gets them refused.
  for (int level = 0; level < 2 * kDepth; ++level) xml += level < kDepth ? "<a>" : "</a>";
  EXPECT_THROW(XmlElement::parse(xml), DataError);
  EXPECT_THROW(JsonValue::parse(std::string(kDepth, '[') + std::string(kDepth, ']')), DataError);
}

TEST(Documents, ATextOverFourMiBIsRefused) {
  constexpr std::size_t kLargest = 4 << 20;
  // Spaces after the end are allowed in both formats, so the size alone decides. The size must not
  // be below the text's own, or the unsigned subtraction wraps.
  const auto padded = [](const std::string& text, std::size_t size) {
    return text + std::string(size - text.size(), ' ');
  };
  EXPECT_NO_THROW(XmlElement::parse(padded("<a/>", kLargest)));
  EXPECT_NO_THROW(JsonValue::parse(padded("[]", kLargest)));
  EXPECT_THAT(failureOf([&] { XmlElement::parse(padded("<a/>", kLargest + 1)); }), HasSubstr("larger than 4 MiB"));
  EXPECT_THAT(failureOf([&] { JsonValue::parse(padded("[]", kLargest + 1)); }), HasSubstr("larger than 4 MiB"));
}

TEST(Json, ReadsEveryKindOfValue) {
  // Taken by value, as the parsed JsonValue is a temporary that ends with this statement; the
  // array below can then refer into it.
  const auto object = std::get<JsonValue::Object>(JsonValue::parse(R"({"k": [null, true, -2.5, "\u7532"]})").value);
  EXPECT_EQ(object.at(0).first, "k");
  const auto& array = std::get<JsonValue::Array>(object.at(0).second.value);
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(array.at(0).value));
  EXPECT_TRUE(std::get<bool>(array.at(1).value));
  EXPECT_EQ(std::get<double>(array.at(2).value), -2.5);
  EXPECT_EQ(std::get<std::string>(array.at(3).value), "甲");
  for (const char* text : {"", "{", "[1,]", "1 2"}) EXPECT_THROW(JsonValue::parse(text), DataError) << text;
}

}  // namespace
}  // namespace varnel
