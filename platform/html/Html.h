#pragma once
// HTML fragments that pages put into their documents. A fragment is either markup written in the
// program's source (a string literal) or text that has been escaped; data never becomes markup by
// accident, because no function turns a runtime std::string into an Html unescaped.
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform::html {

// The one escaping helper: & < > " ' become entities, so the text reads the same in element
// content and in quoted attribute values.
std::string Escape(std::string_view text);

class Html;

// What Html::Format takes for a placeholder: markup, text, or a whole number.
template <typename T>
concept FormatArgument = std::same_as<T, Html> || std::convertible_to<const T&, std::string_view> ||
    (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>);

class Html {
public:
  Html() = default;

  // Markup from the source: only a string literal (or a constant char array) is accepted.
  template <std::size_t N>
  static Html Markup(const char (&literal)[N]) {
    return Html(std::string(literal, N - 1));
  }
  // A writable buffer is runtime data, not source markup.
  template <std::size_t N>
  static Html Markup(char (&buffer)[N]) = delete;
  // Text shown as it is: escaped.
  static Html Text(std::string_view text) { return Html(Escape(text)); }
  // Text whose line breaks ("\n") become <br />; the rest is escaped.
  static Html TextWithBreaks(std::string_view text);

  // Fills each "{}" of a markup pattern with the next argument, in order: an Html goes in as it is,
  // text is escaped, integers are written in decimal. Placeholders inside attributes must be quoted.
  // Surplus placeholders stay empty; surplus arguments are dropped.
  template <std::size_t N, FormatArgument... Args>
  static Html Format(const char (&pattern)[N], const Args&... args) {
    const std::string parts[] = {Piece(args)..., std::string()};
    return Html(Fill(std::string_view(pattern, N - 1), parts, sizeof...(Args)));
  }
  template <std::size_t N, typename... Args>
  static Html Format(char (&buffer)[N], const Args&... args) = delete;

  // A number with a fixed count of decimals ("%.1f" style), as markup-safe text.
  static Html Fixed(double value, int decimals);

  Html& operator+=(const Html& other) {
    markup_ += other.markup_;
    return *this;
  }
  friend Html operator+(Html a, const Html& b) { return a += b; }
  bool operator==(const Html& other) const = default;

  const std::string& str() const { return markup_; }
  bool empty() const { return markup_.empty(); }

private:
  explicit Html(std::string markup) : markup_(std::move(markup)) {}

  static std::string Piece(const Html& h) { return h.markup_; }
  static std::string Piece(std::string_view text) { return Escape(text); }
  static std::string Piece(const std::string& text) { return Escape(text); }
  static std::string Piece(const char* text) { return Escape(text ? text : ""); }
  template <std::integral T>
  static std::string Piece(T number) {
    return std::to_string(number);
  }
  static std::string Fill(std::string_view pattern, const std::string* parts, std::size_t count);

  std::string markup_;
};

}  // namespace platform::html
