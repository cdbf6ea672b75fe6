/*
 * Builds and reads the invite service's SOAP 1.1 messages and contact lists with libxml2, and
 * computes the check code for requests. Every reader first calls Parse, which refuses any document
 * type declaration. It then walks elements with FirstElement and NextElement and collects text
 * through Text, which has a size cap. Builders make a tree with Envelope or a bare
 * DocumentElement, add escaped text children, and write it out as UTF-8 with Serialize. ReadError
 * tells the caller why Parse returned nothing, so a refused declaration can be reported apart from
 * broken XML.
 */
#include "invite/core/InviteWire.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>

#include "account/Digest.h"
#include "platform/core/Codepage.h"

namespace invite {

namespace {

// An element counts as SOAP only when its namespace URI equals this string; the prefix used in the
// document does not matter.
constexpr char kSoapNs[] = "http://schemas.xmlsoap.org/soap/envelope/";

// kNotXml covers every failure except a refused declaration, including oversized input and a
// parser context that could not be made.
enum class ReadError { kNotXml, kDoctype };

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

const xmlChar* X(const char* text) {
  return reinterpret_cast<const xmlChar*>(text);
}

// SOAP 1.1 messages and the contact list carry no document type declaration; one that does is
// refused the moment the parser meets it, before any entity in it is read, so no entity can make a
// small document expand into a large text.
void RefuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

struct CtxtFree {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// No network and no DTD: nothing but elements and their text.
Doc Parse(std::string_view xml, ReadError* why) {
  *why = ReadError::kNotXml;
  // xmlCtxtReadMemory takes an int length, so larger input is reported as not XML instead of being
  // cut short by the cast.
  if (xml.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
  if (!ctxt) return nullptr;
  // The SAX hook is set on this context only; its stop shows up below as XML_ERR_USER_STOP.
  ctxt->sax->internalSubset = RefuseDoctype;
  Doc doc(xmlCtxtReadMemory(ctxt.get(), xml.data(), static_cast<int>(xml.size()), nullptr, "utf-8",
                            XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  // The only stop is the refusal above; whatever the stopped parse left is not read.
  if (ctxt->errNo == XML_ERR_USER_STOP) {
    *why = ReadError::kDoctype;
    return nullptr;
  }
  // This second check runs on the finished tree: a document that still carries an internal or
  // external subset is dropped as not XML.
  if (doc && (doc->intSubset || doc->extSubset)) return nullptr;
  return doc;
}

// The element's own text and CDATA children, joined; nothing else is looked at. False when the text
// is longer than `cap`.
bool Text(const xmlNode* node, size_t cap, std::string& text) {
  text.clear();
  for (const xmlNode* c = node->children; c; c = c->next) {
    if ((c->type != XML_TEXT_NODE && c->type != XML_CDATA_SECTION_NODE) || !c->content) continue;
    const size_t size = static_cast<size_t>(xmlStrlen(c->content));
    // Sizes are checked before appending. With a cap of 4096, a 4000-byte text node followed by a
    // 200-byte one fails without the second being copied.
    if (text.size() + size > cap) return false;
    text.append(reinterpret_cast<const char*>(c->content), size);
  }
  return true;
}

std::string Name(const xmlNode* node) {
  return reinterpret_cast<const char*>(node->name);
}

// Skips text, comments and other non-element siblings. Null in gives null out, so the loops can
// chain NextElement until it returns null.
const xmlNode* FirstElement(const xmlNode* node) {
  while (node && node->type != XML_ELEMENT_NODE) node = node->next;
  return node;
}
const xmlNode* NextElement(const xmlNode* node) {
  return FirstElement(node ? node->next : nullptr);
}

bool IsSoap(const xmlNode* node, const char* name) {
  return node && node->ns && xmlStrEqual(node->ns->href, X(kSoapNs)) && xmlStrEqual(node->name, X(name));
}

// The first element inside soap:Body.
const xmlNode* BodyElement(const xmlDoc* doc) {
  const xmlNode* envelope = xmlDocGetRootElement(doc);
  if (!IsSoap(envelope, "Envelope")) return nullptr;
  // Only direct children of Envelope are searched, so a Header before Body is skipped. The result
  // is null when Body is missing or has no element child.
  for (const xmlNode* n = FirstElement(envelope->children); n; n = NextElement(n)) {
    if (IsSoap(n, "Body")) return FirstElement(n->children);
  }
  return nullptr;
}

std::string Serialize(xmlDoc* doc) {
  xmlChar* out = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc, &out, &size, "utf-8");
  std::string text(reinterpret_cast<const char*>(out), static_cast<size_t>(size));
  xmlFree(out);
  return text;
}

// An envelope with one element in the body, in namespace `ns` (the default namespace).
std::pair<Doc, xmlNode*> Envelope(const std::string& ns, const std::string& element) {
  Doc doc(xmlNewDoc(X("1.0")));
  xmlNode* envelope = xmlNewNode(nullptr, X("Envelope"));
  xmlNs* soap = xmlNewNs(envelope, X(kSoapNs), X("soap"));
  xmlSetNs(envelope, soap);
  xmlNewNs(envelope, X("http://www.w3.org/2001/XMLSchema-instance"), X("xsi"));
  xmlNewNs(envelope, X("http://www.w3.org/2001/XMLSchema"), X("xsd"));
  xmlDocSetRootElement(doc.get(), envelope);
  xmlNode* body = xmlNewChild(envelope, soap, X("Body"), nullptr);
  // The operation element is created without a namespace and then given its own default-namespace
  // declaration of `ns`.
  xmlNode* node = xmlNewChild(body, nullptr, X(element.c_str()), nullptr);
  xmlSetNs(node, xmlNewNs(node, X(ns.c_str()), nullptr));
  return {std::move(doc), node};
}

}  // namespace

std::string SoapAction(const std::string& ns, const std::string& operation) {
  // No separator is added: ns "N/" and operation "Op" give "\"N/Op\"", so `ns` must end in its own
  // slash.
  return "\"" + ns + operation + "\"";
}

std::string BuildSoapRequest(const std::string& ns, const std::string& operation, const SoapParams& params) {
  auto [doc, node] = Envelope(ns, operation);
  // xmlNewTextChild escapes the text; the children inherit the operation's default namespace.
  for (const auto& [name, value] : params) xmlNewTextChild(node, node->ns, X(name.c_str()), X(value.c_str()));
  return Serialize(doc.get());
}

std::optional<SoapRequest> ReadSoapRequest(std::string_view xml) {
  ReadError why;
  const Doc doc = Parse(xml, &why);
  if (!doc) return std::nullopt;
  const xmlNode* op = BodyElement(doc.get());
  if (!op) return std::nullopt;
  // The namespace comes from the operation element itself, and an element without one gives an
  // empty ns. Parameter names are kept without their namespace.
  SoapRequest request{Name(op), op->ns ? reinterpret_cast<const char*>(op->ns->href) : "", {}};
  for (const xmlNode* p = FirstElement(op->children); p; p = NextElement(p)) {
    std::string value;
    // One overlong parameter rejects the whole request; no partial parameter list is returned.
    if (!Text(p, kMaxFieldBytes, value)) return std::nullopt;
    request.params.emplace_back(Name(p), std::move(value));
  }
  return request;
}

std::string BuildSoapResponse(const std::string& ns, const std::string& operation,
                              const std::string& result) {
  auto [doc, node] = Envelope(ns, operation + "Response");
  xmlNewTextChild(node, node->ns, X((operation + "Result").c_str()), X(result.c_str()));
  return Serialize(doc.get());
}

std::optional<std::string> ReadSoapResult(std::string_view xml, const std::string& operation,
                                          std::string* error) {
  ReadError why;
  const Doc doc = Parse(xml, &why);
  if (!doc) {
    *error =
        why == ReadError::kDoctype ? "邀请服务的回答带有文档类型声明，不予读取" : "邀请服务的回答不是 XML";
    return std::nullopt;
  }
  const xmlNode* reply = BodyElement(doc.get());
  // A Fault is checked before the name test, so its faultstring is reported instead of a name
  // mismatch. An overlong faultstring falls back to the generic SOAP Fault text.
  if (IsSoap(reply, "Fault")) {
    std::string reason;
    for (const xmlNode* n = FirstElement(reply->children); n; n = NextElement(n)) {
      // With several faultstring elements the last readable one wins, because each read clears
      // reason and fills it again.
      if (Name(n) == "faultstring" && !Text(n, kMaxFieldBytes, reason)) reason.clear();
    }
    *error = kServiceError + (reason.empty() ? std::string("SOAP Fault") : reason);
    return std::nullopt;
  }
  // Only local names are compared; the namespace of the response element is not checked.
  if (!reply || Name(reply) != operation + "Response") {
    *error = "邀请服务的回答不是 " + operation + " 的结果";
    return std::nullopt;
  }
  const xmlNode* result = FirstElement(reply->children);
  // A Response whose first child is missing or has another name counts as an empty result, not as
  // an error.
  if (!result || Name(result) != operation + "Result") return std::string();
  // Without entities no text is longer than the answer it stands in.
  std::string text;
  // The cap is the size of the whole answer, so Text's return value is not checked here.
  Text(result, xml.size(), text);
  return text;
}

std::string BuildContactXml(const std::vector<InviteContact>& contacts) {
  // An empty list gives the fixed kNoContacts text, which ReadContactXml reads back as zero
  // contacts.
  if (contacts.empty()) return kNoContacts;
  Doc doc(xmlNewDoc(X("1.0")));
  xmlNode* root = xmlNewNode(nullptr, X("DocumentElement"));
  xmlDocSetRootElement(doc.get(), root);
  for (const InviteContact& c : contacts) {
    xmlNode* info = xmlNewChild(root, nullptr, X("ContactInfo"), nullptr);
    xmlNewTextChild(info, nullptr, X("Email"), X(c.strEmail.c_str()));
    xmlNewTextChild(info, nullptr, X("Name"), X(c.strName.c_str()));
  }
  return Serialize(doc.get());
}

bool ReadContactXml(std::string_view xml, std::vector<InviteContact>& contacts, std::string* error) {
  contacts.clear();
  ReadError why;
  const Doc doc = Parse(xml, &why);
  if (!doc) {
    *error = why == ReadError::kDoctype ? "联系人名单带有文档类型声明，不予读取" : "联系人名单不是 XML";
    return false;
  }
  // The first ContactInfo in document order, then its sibling records.
  const xmlNode* first = nullptr;
  // A depth-first search that uses an explicit stack instead of recursion. Children are pushed in
  // reverse order so the first child is popped first, which keeps document order.
  std::vector<const xmlNode*> pending{xmlDocGetRootElement(doc.get())};
  while (!pending.empty() && !first) {
    const xmlNode* n = pending.back();
    pending.pop_back();
    if (!n) continue;
    if (Name(n) == "ContactInfo") {
      first = n;
      break;
    }
    std::vector<const xmlNode*> children;
    for (const xmlNode* c = FirstElement(n->children); c; c = NextElement(c)) children.push_back(c);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  // The records are the first ContactInfo and every element sibling after it, whatever its name.
  // ContactInfo elements elsewhere in the tree are not read.
  for (const xmlNode* n = first; n; n = NextElement(n)) {
    // Fields are found by position, not by name: the first child element is the address and the
    // second is the name. Any further children are ignored.
    const xmlNode* email = FirstElement(n->children);
    const xmlNode* name = NextElement(email);
    if (!email || !name) {
      *error = "联系人名单的第 " + std::to_string(contacts.size() + 1) + " 条记录不完整";
      return false;
    }
    InviteContact contact;
    if (!Text(email, kMaxFieldBytes, contact.strEmail) || !Text(name, kMaxFieldBytes, contact.strName)) {
      *error = "联系人名单的第 " + std::to_string(contacts.size() + 1) + " 条记录太长";
      return false;
    }
    contacts.push_back(std::move(contact));
  }
  return true;
}

std::string CheckCode(std::string_view utf8Text, std::string_view utf8Salt) {
  // Text and salt are each converted to GBK, joined in that order and hashed; the joined buffer is
  // zeroed before it is released.
  std::string bytes = platform::Utf8ToGbk(utf8Text) + platform::Utf8ToGbk(utf8Salt);
  std::string code = CMD5Checksum::GetMD5(bytes);
  std::fill(bytes.begin(), bytes.end(), '\0');
  return code;
}

}  // namespace invite
