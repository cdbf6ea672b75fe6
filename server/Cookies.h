#pragma once
// Reading a cookie the client sent. A request may carry any number of cookies, in any order, in one
// "Cookie" header or several ("name=value" pairs joined by ";"); every service reads its own cookie
// here, so none depends on where the client put it.
#include <string>
#include <string_view>

namespace httplib {
struct Request;
}

namespace server {

// The value of the first cookie called exactly `name` (its surrounding double quotes taken off);
// empty when there is none.
std::string CookieValue(const httplib::Request& req, std::string_view name);
// The same over the text of one "Cookie" header.
std::string CookieValue(std::string_view header, std::string_view name);

}  // namespace server
