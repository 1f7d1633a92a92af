#pragma once
// XML documents: parse, build, select, serialise.
//
// Parsing is safe on hostile input: no DTD is read, no entity other than the
// five predefined ones and character references is replaced (an unknown
// reference such as "&e;" stays as literal text), nothing is fetched from a
// file or the network. Input is read in UTF-8, UTF-16 (with or without byte
// order mark), Windows-1251, or any other encoding that the XML declaration
// names and Qt's converters know; it is converted to UTF-8 before parsing,
// and what is no valid UTF-8 becomes U+FFFD.
// Text that is nothing but white space is dropped; line breaks in text become
// LF; a document must have exactly one root element.
//
//     xml::Document doc;
//     if (!doc.loadFile(path))
//         report(doc.parseError().reason, doc.parseError().line);
//     for (const xml::Node& parcel : doc.selectNodes("//Parcel"))
//         use(parcel.attribute("CadastralNumber"));
//
// A Document owns its tree; Nodes keep it alive. Copying a Document is not
// allowed (use clone()); moving is, and leaves the source empty.
#include <memory>

#include <QByteArray>
#include <QString>

#include "platform/xml_node.h"

namespace xml {

enum class Encoding { Utf8, Windows1251 };

struct ParseError {
    bool failed = false;
    QString reason;   // empty when the last load succeeded
    int line = 0;     // 1-based; 0 when unknown
    int column = 0;   // 1-based, in characters
};

class Document {
public:
    Document();
    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Each load replaces the whole content. On failure the document is empty
    // and parseError() tells why.
    bool loadXml(const QString& text);      // the encoding named in the text is ignored
    bool loadBytes(const QByteArray& data); // encoding from BOM or declaration
    bool loadFile(const QString& path);
    const ParseError& parseError() const { return m_error; }

    // Empties the document (no root element).
    void clear();
    bool isEmpty() const { return documentElement().isNull(); }
    Node documentNode() const;     // the "#document" node
    Node documentElement() const;  // the root element, or null
    // Makes a new root element, replacing any existing content.
    Node createDocumentElement(const QString& name);
    Document clone() const;

    // The whole document as text, each top-level node followed by CR LF, as
    // the original DOM gave it; "" for an empty document.
    QString xml() const;
    // The document in an encoding, with the XML declaration naming it
    // ("UTF-8" or "windows-1251") and CR LF after it. Characters that
    // Windows-1251 cannot hold are written as character references; an
    // element or attribute name it cannot hold makes the result empty.
    QByteArray toBytes(Encoding encoding = Encoding::Utf8) const;
    // Writes toBytes() to `path` through a temporary file and rename. On
    // failure returns false and gives the reason in `error` when not null.
    bool save(const QString& path, Encoding encoding = Encoding::Utf8,
              QString* error = nullptr) const;

    NodeList selectNodes(const QString& xpath) const { return documentNode().selectNodes(xpath); }
    Node selectSingleNode(const QString& xpath) const { return documentNode().selectSingleNode(xpath); }

private:
    std::shared_ptr<detail::DocumentData> m_data;
    ParseError m_error;
};

}  // namespace xml
