#include "xml_stream.h"

#include <climits>
#include <cstring>
#include <expat.h>
#include <new>

namespace {

// Names come as "namespace|local" from expat's namespace processing.
constexpr char kNamespaceSeparator = '|';

std::string_view LocalName(std::string_view name)
{
    const std::size_t bar = name.rfind(kNamespaceSeparator);
    return bar == std::string_view::npos ? name : name.substr(bar + 1);
}

} // namespace

std::string_view XmlAttribute(const char** attributes, std::string_view name)
{
    for (const char** a = attributes; *a != nullptr; a += 2)
        if (LocalName(a[0]) == name)
            return a[1];
    return {};
}

void XmlHandler::Stop(const std::string& reason)
{
    stream_->Stop(reason);
}

void XmlHandler::Pause()
{
    stream_->Pause();
}

namespace {

XmlStream& Of(void* data)
{
    return *static_cast<XmlStream*>(data);
}

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    Of(data).Handler().StartElement(LocalName(name), attributes);
}

void OnEnd(void* data, const XML_Char* name)
{
    Of(data).Handler().EndElement(LocalName(name));
}

void OnText(void* data, const XML_Char* text, int length)
{
    Of(data).Handler().Text(std::string_view(text, static_cast<std::size_t>(length)));
}

void OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    Of(data).Stop("it declares a document type, which no workbook part has");
}

} // namespace

XmlStream::XmlStream(XmlHandler& handler)
    : expat_(XML_ParserCreateNS(nullptr, kNamespaceSeparator)), handler_(handler)
{
    if (expat_ == nullptr)
        throw std::bad_alloc();
    handler.stream_ = this;
    XML_SetUserData(expat_, this);
    XML_SetElementHandler(expat_, OnStart, OnEnd);
    XML_SetCharacterDataHandler(expat_, OnText);
    XML_SetStartDoctypeDeclHandler(expat_, OnDoctype);
}

XmlStream::~XmlStream()
{
    XML_ParserFree(expat_);
}

bool XmlStream::Feed(std::string_view piece, bool last)
{
    if (!error_.empty())
        return false;
    // expat takes an int length: a larger piece goes in parts.
    while (piece.size() > INT_MAX) {
        if (!Feed(piece.substr(0, INT_MAX), false))
            return false;
        piece.remove_prefix(INT_MAX);
    }
    if (piece.empty())
        return Settle(XML_Parse(expat_, nullptr, 0, last));
    // Into expat's own buffer, which holds the rest of the piece while the parsing pauses.
    void* buffer = XML_GetBuffer(expat_, static_cast<int>(piece.size()));
    if (buffer == nullptr)
        return Settle(XML_STATUS_ERROR);
    std::memcpy(buffer, piece.data(), piece.size());
    return Settle(XML_ParseBuffer(expat_, static_cast<int>(piece.size()), last));
}

bool XmlStream::Resume()
{
    paused_ = false;
    return Settle(XML_ResumeParser(expat_));
}

bool XmlStream::Settle(int status)
{
    if (status == XML_STATUS_OK || status == XML_STATUS_SUSPENDED)
        return true;
    if (error_.empty()) {
        const XML_LChar* what = XML_ErrorString(XML_GetErrorCode(expat_));
        error_ = std::string(what ? what : "the parser failed") + " at line " +
                 std::to_string(XML_GetCurrentLineNumber(expat_));
    }
    paused_ = false;
    return false;
}

void XmlStream::Stop(const std::string& reason)
{
    if (error_.empty())
        error_ = reason;
    paused_ = false;
    XML_StopParser(expat_, XML_FALSE);
}

void XmlStream::Pause()
{
    if (paused_ || !error_.empty())
        return;
    paused_ = true;
    XML_StopParser(expat_, XML_TRUE);
}
