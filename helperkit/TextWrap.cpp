#include "helperkit/TextWrap.h"

namespace helperkit {
namespace {

// Wraps by character, handing each line that the width ends to `cut`; stops early when `cut`
// returns false. Returns the unfinished last line.
std::wstring WrapCharacters(const std::wstring& text, int width, const MeasureFn& measure,
                            const std::function<bool(std::wstring)>& cut) {
  std::wstring line;
  for (wchar_t ch : text) {
    line.push_back(ch);
    if (measure(line) < width) continue;
    if (line.size() == 1) {  // a character as wide as the line stands on its own
      std::wstring alone = std::move(line);
      line.clear();
      if (!cut(std::move(alone))) return {};
      continue;
    }
    line.pop_back();
    if (!cut(std::move(line))) return {};
    line.assign(1, ch);
  }
  return line;
}

bool IsEnglishBreak(wchar_t c) {
  return c == L' ' || c == L'_';
}

}  // namespace

void WrapByCharacter(const std::wstring& text, int width, const MeasureFn& measure,
                     std::vector<std::wstring>& lines) {
  const size_t before = lines.size();
  std::wstring rest = WrapCharacters(text, width, measure, [&](std::wstring line) {
    lines.push_back(std::move(line));
    return true;
  });
  if (!rest.empty() || lines.size() == before) lines.push_back(std::move(rest));
}

bool WrapEnglishSentences(const std::wstring& text, int width, const MeasureFn& measure,
                          std::vector<std::wstring>& lines) {
  lines.clear();
  if (measure(text) <= width) {
    lines.push_back(text);
    return true;
  }
  const size_t n = text.size();
  if (n == 0) return false;
  size_t start = 0;
  for (size_t i = 0; i < n;) {
    if (measure(text.substr(start, i - start + 1)) > width) {
      size_t end = i;  // last character of the line
      if (i > start) {
        end = i - 1;
        if (!IsEnglishBreak(text[i - 1])) {
          for (size_t k = i - 1; k > start; --k) {
            if (IsEnglishBreak(text[k - 1])) {
              end = k - 1;
              break;
            }
          }
        }
      }
      lines.push_back(text.substr(start, end - start + 1));
      start = end + 1;
      if (start > i) i = start;
      continue;  // measure the carried-over part again
    }
    if (i == n - 1) {
      lines.push_back(text.substr(start));
      break;
    }
    ++i;
  }
  return true;
}

bool WrapEnglishAnywhere(const std::wstring& text, int width, int height, int lineHeight,
                         const MeasureFn& measure, std::vector<std::wstring>& lines) {
  lines.clear();
  const int total = measure(text);
  if (total <= width) {
    lines.push_back(text);
    return true;
  }
  if (width <= 0) return false;
  const long long needed = (static_cast<long long>(total) + width - 1) / width;
  if (needed * lineHeight > height) return false;
  const size_t n = text.size();
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    if (measure(text.substr(start, i - start + 1)) >= width - 8) {
      if (i == start) {  // one character as wide as the line
        lines.push_back(text.substr(i, 1));
        start = i + 1;
      } else {
        std::wstring line = text.substr(start, i - start);
        if (line.back() != L'-' && line.back() != L' ') line.push_back(L'-');
        lines.push_back(std::move(line));
        start = i;
      }
    }
    if (i == n - 1 && start < n) lines.push_back(text.substr(start));
  }
  return true;
}

void WrapFirstSentence(const std::wstring& text, int width, const MeasureFn& measure, int lineLimit,
                       std::wstring sentenceSep, std::wstring clauseSep, std::vector<std::wstring>& lines) {
  lines.clear();
  if (measure(text) <= width) {
    lines.push_back(text);
    return;
  }
  if (sentenceSep.empty()) sentenceSep = L"；";
  size_t end = text.find(sentenceSep);
  if (end == std::wstring::npos) end = text.find(L';');
  const std::wstring sentence = text.substr(0, end);
  if (clauseSep.empty()) clauseSep = L"，";

  int cuts = 0;
  bool stopped = false;
  std::wstring rest = WrapCharacters(sentence, width, measure, [&](std::wstring line) {
    if (lineLimit <= 0 || ++cuts < lineLimit) {
      lines.push_back(std::move(line));
      return true;
    }
    std::wstring clause = clauseSep;
    size_t first = line.find(clause);
    if (first == std::wstring::npos && clause == L"，") {
      clause = L",";
      first = line.find(clause);
    }
    if (first == std::wstring::npos) {
      lines.push_back(std::move(line));
    } else if (first > 0) {
      lines.push_back(line.substr(0, line.rfind(clause[0])));
    }
    stopped = true;
    return false;
  });
  if (!stopped) lines.push_back(std::move(rest));
}

}  // namespace helperkit
