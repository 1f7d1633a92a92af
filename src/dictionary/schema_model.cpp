/*
 * Compiles an XSD file with Xerces-C and copies what the viewer reads into schema::Model; it also
 * validates an XML file against such a schema. Both entry points first turn the schema path into
 * an absolute existing file, which also initialises Xerces. They then build a SchemaParser whose
 * grammar pool receives the compiled schema, while LocalOnlyResolver supplies includes and imports
 * as bytes read from local files and refuses files that carry a DOCTYPE. LoadSchemaModel walks the
 * pool's XSModel with ModelBuilder, which turns declarations, model groups and types into tables
 * linked by index. ValidateAgainstSchema reuses the same parser, with its own error sink, to parse
 * the file against the cached grammar; errors are collected as strings rather than thrown.
 */
#include "dictionary/schema_model.h"

#include "platform/xml_document.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/psvi/XSAnnotation.hpp>
#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSNamedMap.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSTypeDefinition.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

namespace schema {

namespace xc = XERCES_CPP_NAMESPACE;

namespace {

// Xerces needs one initialisation per process; it is never terminated, since
// other code of the process may still hold its objects at exit.
void EnsureXercesInitialised()
{
    static std::once_flag once;
    // call_once runs Initialize exactly once, even when several threads reach this line together.
    std::call_once(once, [] { xc::XMLPlatformUtils::Initialize(); });
}

QString FromXml(const XMLCh* text)
{
    // The text is read as UTF-16 without conversion, which relies on XMLCh being a 16-bit unit; a
    // null pointer gives "".
    if (!text)
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text));
}

std::u16string ToXml(const QString& text)
{
    // The returned u16string is null-terminated through c_str, so XmlPtr can hand it to Xerces;
    // that pointer is only good while the string lives.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

const XMLCh* XmlPtr(const std::u16string& text) { return reinterpret_cast<const XMLCh*>(text.c_str()); }

// Schemas come from Windows, where file names are compared without regard
// to case; a location whose case differs from the file's still finds it.
QString ExistingPathIgnoringCase(const QString& path)
{
    // The path as written is tried first, so a directory is listed only when a component is
    // actually missing.
    if (QFileInfo::exists(path))
        return path;
    // The path is walked one component at a time: for "/Schemas/Common.XSD" on a disk holding
    // "/schemas/common.xsd", "Schemas" matches "schemas" and then "Common.XSD" matches
    // "common.xsd".
    const QStringList parts = path.split(QLatin1Char('/'));
    QString found = parts.value(0);  // "" for an absolute path
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString candidate = found + QLatin1Char('/') + parts[i];
        if (QFileInfo::exists(candidate)) {
            found = candidate;
            continue;
        }
        // The directory matched so far is listed; "" stands for the root of an absolute path.
        const QStringList entries =
            QDir(found.isEmpty() ? QStringLiteral("/") : found).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
            return e.compare(parts[i], Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return path;
        found += QLatin1Char('/') + *match;
    }
    return found;
}

// A local path for a schema location, or "" when it names anything but a
// local file (another scheme, such as http).
QString LocalSchemaPath(const QString& location, const QString& base)
{
    QString loc = location.trimmed();
    if (loc.isEmpty())
        return {};
    // A file: URL becomes a local path; one that QUrl cannot turn into a local file is refused.
    if (loc.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        loc = QUrl(loc).toLocalFile();
        if (loc.isEmpty())
            return {};
    } else if (loc.contains(QStringLiteral("://")) || QUrl(loc).scheme().size() > 1) {
        // Anything containing "://" or a scheme of two or more letters is refused; a one-letter
        // scheme passes, because a drive path such as "C:/a.xsd" parses with scheme "C".
        return {};
    }
    loc.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(loc))
        return ExistingPathIgnoringCase(QDir::cleanPath(loc));
    QString baseFile = base;
    if (baseFile.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        baseFile = QUrl(baseFile).toLocalFile();
    // A relative location resolves against the directory of the including file: base
    // "/s/main/a.xsd" with "../common/t.xsd" gives "/s/common/t.xsd".
    return ExistingPathIgnoringCase(QDir::cleanPath(QFileInfo(baseFile).absolutePath() + QLatin1Char('/') + loc));
}

// A document type declaration would let the file define entities; schemas
// have no need of one, so such a file is refused before the parser sees it.
bool HasDoctype(QByteArray bytes)
{
    // NUL bytes are stripped first so that a UTF-16 file, whose "<!DOCTYPE" has a zero byte after
    // each ASCII character, still matches.
    bytes.replace('\0', QByteArray());
    return bytes.contains("<!DOCTYPE");
}

// Hands the parser the bytes of a local schema file, or nothing.
xc::InputSource* LocalSchemaSource(const QString& path, QStringList& errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot read %1").arg(path);
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    if (HasDoctype(bytes)) {
        errors << QStringLiteral("document type declaration refused in %1").arg(path);
        return nullptr;
    }
    // The final true passes the buffer to the MemBufInputSource, which frees it; the caller owns
    // the returned source.
    auto* buffer = new XMLByte[size_t(bytes.size()) + 1];
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    // The absolute path becomes the source's system id, which is the base that LocalSchemaPath
    // uses for the relative locations found inside this file.
    const std::u16string id = ToXml(QFileInfo(path).absoluteFilePath());
    auto* source = new xc::MemBufInputSource(buffer, XMLSize_t(bytes.size()), XmlPtr(id), true);
    return source;
}

class LocalOnlyResolver final : public xc::XMLEntityResolver {
public:
    explicit LocalOnlyResolver(QStringList& errors) : m_errors(errors) {}
    xc::InputSource* resolveEntity(xc::XMLResourceIdentifier* id) override
    {
        // Only schema documents reached through a grammar load, import, include or redefine are
        // resolved; every other kind of entity is refused.
        switch (id->getResourceIdentifierType()) {
        case xc::XMLResourceIdentifier::SchemaGrammar:
        case xc::XMLResourceIdentifier::SchemaImport:
        case xc::XMLResourceIdentifier::SchemaInclude:
        case xc::XMLResourceIdentifier::SchemaRedefine:
            break;
        default:
            m_errors << QStringLiteral("external entity refused: %1").arg(FromXml(id->getSystemId()));
            // Since default entity resolution is disabled on the parser, a null return leaves the
            // entity unread.
            return nullptr;
        }
        const QString path = LocalSchemaPath(FromXml(id->getSystemId()), FromXml(id->getBaseURI()));
        if (path.isEmpty()) {
            m_errors << QStringLiteral("non-local schema location refused: %1").arg(FromXml(id->getSystemId()));
            return nullptr;
        }
        return LocalSchemaSource(path, m_errors);
    }

private:
    QStringList& m_errors;
};

// Hands each error and fatal error to a sink; warnings are dropped.
class ErrorSink final : public xc::ErrorHandler {
public:
    explicit ErrorSink(std::function<void(const xc::SAXParseException&)> add) : m_add(std::move(add)) {}
    void warning(const xc::SAXParseException&) override {}
    void error(const xc::SAXParseException& e) override { m_add(e); }
    void fatalError(const xc::SAXParseException& e) override { m_add(e); }
    void resetErrors() override {}

private:
    std::function<void(const xc::SAXParseException&)> m_add;
};

// A parser over its own grammar pool that reads schemas from local files
// only and no DTD.
struct SchemaParser {
    // Member order matters: the pool is built before the parser that is given its pointer, and the
    // parser is destroyed before the pool. The errors list must outlive this object, because the
    // handler keeps a reference to it.
    explicit SchemaParser(QStringList& errors)
        : pool(std::make_unique<xc::XMLGrammarPoolImpl>(xc::XMLPlatformUtils::fgMemoryManager)),
          parser(nullptr, xc::XMLPlatformUtils::fgMemoryManager, pool.get()), resolver(errors),
          handler([&errors](const xc::SAXParseException& e) {
              // Each schema error is written as "system id:line: message".
              errors << QStringLiteral("%1:%2: %3")
                            .arg(FromXml(e.getSystemId()))
                            .arg(e.getLineNumber())
                            .arg(FromXml(e.getMessage()));
          })
    {
        parser.setDoNamespaces(true);
        parser.setDoSchema(true);
        parser.setValidationSchemaFullChecking(false);
        // Several imports of one namespace each add their declarations instead of only the first.
        parser.setHandleMultipleImports(true);
        parser.setLoadExternalDTD(false);
        // With the external DTD off and default resolution disabled, every outside document must
        // pass through the resolver.
        parser.setDisableDefaultEntityResolution(true);
        parser.setXMLEntityResolver(&resolver);
        parser.setErrorHandler(&handler);
    }
    // Compiles the schema file into the pool.
    bool loadSchema(const QString& absolutePath, QStringList& errors)
    {
        std::unique_ptr<xc::InputSource> source(LocalSchemaSource(absolutePath, errors));
        // loadGrammar with caching on stores the compiled grammar in the pool; the source stays
        // owned by the unique_ptr and is freed on return.
        return source && parser.loadGrammar(*source, xc::Grammar::SchemaGrammarType, true);
    }

    std::unique_ptr<xc::XMLGrammarPoolImpl> pool;
    xc::XercesDOMParser parser;
    LocalOnlyResolver resolver;
    ErrorSink handler;
};

std::optional<QString> Facet(xc::XSSimpleTypeDefinition* type, xc::XSSimpleTypeDefinition::FACET facet)
{
    // nullopt means the facet is not defined on this type; otherwise its text as the schema writes
    // it.
    if (!type->isDefinedFacet(facet))
        return std::nullopt;
    return FromXml(type->getLexicalFacetValue(facet));
}

QStringList Strings(const xc::StringList* list)
{
    QStringList out;
    if (!list)
        return out;
    for (XMLSize_t i = 0; i < list->size(); ++i)
        out << FromXml(list->elementAt(i));
    return out;
}

QString AnnotationOf(const xc::XSAnnotation* annotation)
{
    if (!annotation)
        return {};
    return AnnotationTextFromXml(FromXml(annotation->getAnnotationString()));
}

bool IsUrType(xc::XSTypeDefinition* type)
{
    static const std::u16string anyType = u"anyType";
    // True only for the complex type anyType of the XSD namespace, which is left out of base
    // lists.
    return type->getTypeCategory() == xc::XSTypeDefinition::COMPLEX_TYPE &&
           xc::XMLString::equals(type->getName(), XmlPtr(anyType)) &&
           xc::XMLString::equals(type->getNamespace(), xc::SchemaSymbols::fgURI_SCHEMAFORSCHEMA);
}

// Copies the parts of the Xerces model that the viewer reads.
class ModelBuilder {
public:
    Model model;

    // Returns the index of the type in model.types, adding it on the first visit, or -1 for a null
    // definition. The index is registered before bases, content and attributes are copied, so a
    // type reached again through its own content or base returns that index instead of recursing
    // without end.
    int type(xc::XSTypeDefinition* def)
    {
        if (!def)
            return -1;
        // The same Xerces object seen before reuses its entry.
        if (auto it = m_types.find(def); it != m_types.end())
            return it->second;
        // Xerces may hand out more than one object for one named type (a type
        // that contains itself, for one); the name keeps them one entry.
        const QString key = def->getAnonymous()
                                ? QString()
                                : FromXml(def->getNamespace()) + QChar(0x1F) + FromXml(def->getName());
        // Named types are also matched by namespace and name joined with U+001F, so namespace "a"
        // with name "bc" and namespace "ab" with name "c" stay apart; anonymous types get no key
        // and one entry per object.
        if (!key.isEmpty()) {
            if (auto it = m_namedTypes.constFind(key); it != m_namedTypes.constEnd()) {
                m_types.emplace(def, it.value());
                return it.value();
            }
        }
        const int index = int(model.types.size());
        m_types.emplace(def, index);
        if (!key.isEmpty())
            m_namedTypes.insert(key, index);
        // A placeholder holds the slot; the recursive calls below may grow the vector, so t is
        // built separately and stored by index, not through a reference into the vector.
        model.types.emplace_back();
        Type t;
        if (!def->getAnonymous())
            t.name = FromXml(def->getName());
        t.namespaceUri = FromXml(def->getNamespace());
        // Only the direct base is stored, and never the type itself or anyType; farther ancestors
        // are reached through that base's own list.
        if (xc::XSTypeDefinition* base = def->getBaseType(); base && base != def && !IsUrType(base))
            t.baseTypes.push_back(type(base));
        if (def->getTypeCategory() == xc::XSTypeDefinition::SIMPLE_TYPE) {
            auto* simple = static_cast<xc::XSSimpleTypeDefinition*>(def);
            t.totalDigits = Facet(simple, xc::XSSimpleTypeDefinition::FACET_TOTALDIGITS);
            t.fractionDigits = Facet(simple, xc::XSSimpleTypeDefinition::FACET_FRACTIONDIGITS);
            t.minLength = Facet(simple, xc::XSSimpleTypeDefinition::FACET_MINLENGTH);
            t.maxLength = Facet(simple, xc::XSSimpleTypeDefinition::FACET_MAXLENGTH);
            // Patterns and enumeration values are read only when the facet is defined; otherwise
            // the lists stay empty.
            if (simple->isDefinedFacet(xc::XSSimpleTypeDefinition::FACET_PATTERN))
                t.patterns = Strings(simple->getLexicalPattern());
            if (simple->isDefinedFacet(xc::XSSimpleTypeDefinition::FACET_ENUMERATION))
                t.enumeration = Strings(simple->getLexicalEnumeration());
        } else {
            auto* complex = static_cast<xc::XSComplexTypeDefinition*>(def);
            t.isComplex = true;
            // The content particle is copied, with all its groups and elements, before this type
            // is stored.
            if (xc::XSParticle* content = complex->getParticle())
                t.contentModel = particle(content);
            if (xc::XSAttributeUseList* uses = complex->getAttributeUses()) {
                for (XMLSize_t i = 0; i < uses->size(); ++i)
                    t.attributes.push_back(attribute(uses->elementAt(i)));
            }
        }
        model.types[size_t(index)] = std::move(t);
        return index;
    }

    // A top-level element becomes a particle with the default occurrence 1..1; it is added after
    // its type, and after that type's particles.
    int topElement(xc::XSElementDeclaration* decl)
    {
        Particle p;
        element(p, decl);
        return add(std::move(p));
    }

private:
    // The index of the particle just appended.
    int add(Particle p)
    {
        model.particles.push_back(std::move(p));
        return int(model.particles.size()) - 1;
    }

    void element(Particle& p, xc::XSElementDeclaration* decl)
    {
        p.kind = ParticleKind::Element;
        p.name = FromXml(decl->getName());
        p.namespaceUri = FromXml(decl->getNamespace());
        p.annotation = AnnotationOf(decl->getAnnotation());
        // Only a fixed constraint is kept; a default value is not copied.
        if (decl->getConstraintType() == xc::XSConstants::VALUE_CONSTRAINT_FIXED)
            p.fixedValue = FromXml(decl->getConstraintValue());
        p.type = type(decl->getTypeDefinition());
    }

    int particle(xc::XSParticle* source)
    {
        Particle p;
        // Occurrence counts above INT_MAX are clamped to INT_MAX; unbounded becomes kUnbounded.
        p.minOccurs = int(std::min<XMLSize_t>(source->getMinOccurs(), XMLSize_t(INT_MAX)));
        p.maxOccurs = source->getMaxOccursUnbounded()
                          ? kUnbounded
                          : int(std::min<XMLSize_t>(source->getMaxOccurs(), XMLSize_t(INT_MAX)));
        switch (source->getTermType()) {
        case xc::XSParticle::TERM_ELEMENT:
            if (xc::XSElementDeclaration* decl = source->getElementTerm())
                element(p, decl);
            break;
        case xc::XSParticle::TERM_MODELGROUP: {
            xc::XSModelGroup* group = source->getModelGroupTerm();
            if (!group) {
                p.kind = ParticleKind::Other;
                break;
            }
            p.annotation = AnnotationOf(group->getAnnotation());
            switch (group->getCompositor()) {
            case xc::XSModelGroup::COMPOSITOR_CHOICE: p.kind = ParticleKind::Choice; break;
            case xc::XSModelGroup::COMPOSITOR_SEQUENCE: p.kind = ParticleKind::Sequence; break;
            default: p.kind = ParticleKind::Other; break;  // an all-group shows like an element
            }
            // Only choices and sequences keep children; an Other particle has none.
            if (p.kind != ParticleKind::Other) {
                // Children are copied before this group is stored, so each
                // group's index follows its children's.
                std::vector<int> children;
                if (xc::XSParticleList* list = group->getParticles()) {
                    for (XMLSize_t i = 0; i < list->size(); ++i)
                        children.push_back(particle(list->elementAt(i)));
                }
                p.particles = std::move(children);
            }
            break;
        }
        default:
            p.kind = ParticleKind::Other;
            break;
        }
        return add(std::move(p));
    }

    Attribute attribute(xc::XSAttributeUse* use)
    {
        Attribute a;
        // A use whose declaration is missing keeps only its required flag, with type -1.
        a.required = use->getRequired();
        if (xc::XSAttributeDeclaration* decl = use->getAttrDeclaration()) {
            a.name = FromXml(decl->getName());
            a.annotation = AnnotationOf(decl->getAnnotation());
            a.type = type(decl->getTypeDefinition());
            // A fixed value on the use is taken before one on the declaration.
            if (use->getConstraintType() == xc::XSConstants::VALUE_CONSTRAINT_FIXED)
                a.fixedValue = FromXml(use->getConstraintValue());
            else if (decl->getConstraintType() == xc::XSConstants::VALUE_CONSTRAINT_FIXED)
                a.fixedValue = FromXml(decl->getConstraintValue());
        }
        return a;
    }

    // Indexes already given to Xerces type objects.
    std::unordered_map<xc::XSTypeDefinition*, int> m_types;
    // Indexes of named types, keyed by namespace and name.
    QHash<QString, int> m_namedTypes;
};

}  // namespace

QString AnnotationTextFromXml(const QString& annotationXml)
{
    // Blank input returns without parsing, and text that does not load as XML gives "".
    if (annotationXml.trimmed().isEmpty())
        return {};
    xml::Document doc;
    if (!doc.loadXml(annotationXml))
        return {};
    const xml::Node first = doc.documentElement().firstChild();
    return first ? first.text() : QString();
}

namespace {

// The absolute path of an existing schema file; "" with the reason added to
// errors when there is none.
QString ExistingSchemaFile(const QString& path, QStringList& errors)
{
    // Initialising here means Xerces is ready before either entry point builds a parser.
    EnsureXercesInitialised();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Only an existing regular file passes; a directory counts as missing.
    if (QFileInfo(absolute).isFile())
        return absolute;
    errors << QStringLiteral("no such file: %1").arg(path);
    return {};
}

}  // namespace

LoadResult LoadSchemaModel(const QString& path, const QString& targetNamespace)
{
    LoadResult result;
    const QString absolute = ExistingSchemaFile(path, result.errors);
    if (absolute.isEmpty())
        return result;
    // Each catch keeps an explanation in errors and leaves the result without a model.
    try {
        SchemaParser schema(result.errors);
        if (!schema.loadSchema(absolute, result.errors))
            return result;
        bool changed = false;
        // The XSModel belongs to the pool, so it is copied into plain structs here, while schema
        // is still alive.
        xc::XSModel* xs = schema.pool->getXSModel(changed);
        if (!xs)
            return result;

        ModelBuilder builder;
        const std::u16string ns = ToXml(targetNamespace);
        // Only element declarations of targetNamespace become top elements, in the order the named
        // map gives them.
        if (xc::XSNamedMap<xc::XSObject>* elements =
                xs->getComponentsByNamespace(xc::XSConstants::ELEMENT_DECLARATION, XmlPtr(ns))) {
            for (XMLSize_t i = 0; i < elements->getLength(); ++i) {
                auto* decl = static_cast<xc::XSElementDeclaration*>(elements->item(i));
                builder.model.topElements.push_back(builder.topElement(decl));
            }
        }
        result.model = std::move(builder.model);
    } catch (const xc::XMLException& e) {
        result.errors << FromXml(e.getMessage());
        result.model.reset();
    } catch (const xc::OutOfMemoryException&) {
        result.errors << QStringLiteral("out of memory");
        result.model.reset();
    } catch (...) {
        result.errors << QStringLiteral("schema could not be compiled");
        result.model.reset();
    }
    return result;
}

ValidationResult ValidateAgainstSchema(const QString& xmlPath, const QString& schemaPath)
{
    ValidationResult result;
    // Every fault is counted, the first ones kept.
    const auto fault = [&result](int line, const QString& message) {
        // Every fault is counted but only the first kMaxValidationErrors are stored: 250 faults
        // give violationCount 250 with 200 listed.
        if (++result.violationCount <= kMaxValidationErrors)
            result.violations.push_back({line, message});
    };
    const QString schemaFile = ExistingSchemaFile(schemaPath, result.schemaErrors);
    if (schemaFile.isEmpty())
        return result;
    QFile file(xmlPath);
    if (!file.open(QIODevice::ReadOnly)) {
        fault(0, file.errorString());
        return result;
    }
    // The bytes must outlive the MemBufInputSource below, which is built without taking ownership
    // of them.
    const QByteArray bytes = file.readAll();
    try {
        SchemaParser schema(result.schemaErrors);
        result.schemaLoaded = schema.loadSchema(schemaFile, result.schemaErrors);
        if (!result.schemaLoaded)
            return result;
        // The DOCTYPE check comes after the schema has loaded, so schemaLoaded stays true when a
        // file is refused for this.
        if (HasDoctype(bytes)) {
            fault(0, QStringLiteral("document type declaration refused"));
            return result;
        }
        // The local sink replaces the schema handler, so faults in the file go to violations while
        // schema errors have already gone to schemaErrors.
        ErrorSink violations(
            [&fault](const xc::SAXParseException& e) { fault(int(e.getLineNumber()), FromXml(e.getMessage())); });
        xc::XercesDOMParser& parser = schema.parser;
        parser.setErrorHandler(&violations);
        parser.setValidationScheme(xc::XercesDOMParser::Val_Always);
        parser.useCachedGrammarInParse(true);
        // Validation uses only the grammar cached in the pool; setLoadSchema(false) ignores any
        // schema locations the file names. Parsing stops at the first fatal error, such as
        // malformed XML, but ordinary validity errors are all reported.
        parser.setLoadSchema(false);
        parser.setExitOnFirstFatalError(true);
        const std::u16string id = ToXml(QFileInfo(xmlPath).absoluteFilePath());
        xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.constData()), XMLSize_t(bytes.size()),
                                     XmlPtr(id), false);
        parser.parse(source);
    } catch (const xc::XMLException& e) {
        fault(0, FromXml(e.getMessage()));
    } catch (const xc::OutOfMemoryException&) {
        fault(0, QStringLiteral("out of memory"));
    } catch (...) {
        fault(0, QStringLiteral("the file could not be validated"));
    }
    return result;
}

}  // namespace schema
