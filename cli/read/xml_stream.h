// An XML document read piece by piece with expat, for the parts of a workbook. Element and
// attribute names come without their namespace: workbooks from different programs use
// different prefixes (and strict OOXML different namespaces) for the same elements. A document
// type declaration is refused, so no entity can be declared and expanded.
#pragma once

#include <string>
#include <string_view>

class XmlStream;
struct XML_ParserStruct;

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // `attributes` holds name and value pairs, ended by a null name.
    virtual void StartElement(std::string_view name, const char** attributes) = 0;
    virtual void EndElement(std::string_view name) = 0;
    virtual void Text(std::string_view text) = 0;

protected:
    // Stops the parsing from within a callback; the stream's Error() then gives `reason`.
    void Stop(const std::string& reason);
    // Pauses the parsing after this callback, until the stream's Resume().
    void Pause();

private:
    friend class XmlStream;
    XmlStream* stream_ = nullptr;
};

// The value of the attribute whose name (without namespace) is `name`; empty when absent.
std::string_view XmlAttribute(const char** attributes, std::string_view name);

class XmlStream {
public:
    explicit XmlStream(XmlHandler& handler);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // Parses the next piece; `last` ends the document. False when the document is not well
    // formed or was stopped; Error() says why. A handler may pause the parsing before the
    // piece is used up: then Paused() is true until Resume() goes on with the rest of it.
    bool Feed(std::string_view piece, bool last);
    bool Paused() const { return paused_; }
    bool Resume();

    // From within a callback: stops the parsing, with the reason Error() will give, or pauses
    // it.
    void Stop(const std::string& reason);
    void Pause();
    const std::string& Error() const { return error_; }

    XmlHandler& Handler() const { return handler_; }

private:
    bool Settle(int status);

    XML_ParserStruct* expat_;
    XmlHandler& handler_;
    bool paused_ = false;
    std::string error_;
};
