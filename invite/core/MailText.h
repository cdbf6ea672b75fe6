#pragma once
// The texts of one outgoing mail: which addresses may reach an SMTP command or a header, header
// words in RFC 2047 form, the Date header with its zone, and the body as SMTP carries it.
#include <ctime>
#include <string>
#include <string_view>

namespace invite {

// True for an address that can go into "RCPT TO:<...>" and a header unchanged: exactly one "@"
// with text on both sides, and no CR, LF, "<", ">", blank, comma or other control character.
bool IsSafeAddress(std::string_view address);

// A header value: plain printable ASCII stays as it is; anything else becomes UTF-8 "B" encoded
// words of at most 75 characters, split only between whole characters.
std::string EncodeHeaderText(std::string_view utf8);

// "Mon, 05 Jul 2010 09:03:07 +0000": the moment in UTC with its zone, English names.
std::string MailDate(std::time_t moment);

// The body as it goes after DATA: every line break becomes CR LF, a line starting with "." gets
// another "." in front, and the text ends with CR LF.
std::string SmtpBody(std::string_view text);

}  // namespace invite
