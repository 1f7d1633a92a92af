#pragma once
// The schema object model that the schema viewer walks: the declarations of
// one XSD file (with its includes and imports) compiled by Xerces-C and copied
// into plain structs, so that the tree, facet and value rules work on values
// and can be tested without the parser.
//
// Types and particles are held in tables and referenced by index, so a type
// that contains itself (directly or through other types) is one entry, not
// an endless structure.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace schema {

// A maximum occurrence of -1 stands for "unbounded".
inline constexpr int kUnbounded = -1;

struct Attribute {
    QString name;
    QString annotation;     // first documentation text, "" when none
    bool required = false;
    int type = -1;          // index into Model::types, -1 when unknown
    QString fixedValue;     // "" when the attribute has no fixed value
};

struct Type {
    QString name;           // "" for an anonymous type
    QString namespaceUri;
    bool isComplex = false;
    // The types this one derives from, nearest first; the ur-type anyType
    // is never listed, so a type without a named base has none.
    std::vector<int> baseTypes;
    // Facets as the schema writes them; absent when the type has none.
    std::optional<QString> totalDigits, fractionDigits, minLength, maxLength;
    QStringList patterns;
    QStringList enumeration;
    int contentModel = -1;  // complex types: index into Model::particles of the model group, -1 when none
    std::vector<Attribute> attributes;
};

enum class ParticleKind { Choice, Sequence, Element, Other };

// One particle of a content model: a model group (choice, sequence), an
// element declaration, or anything else (wildcard, all-group), which the
// viewer shows like an element.
struct Particle {
    ParticleKind kind = ParticleKind::Element;
    QString name;           // element name; "" for groups and wildcards
    QString namespaceUri;   // element namespace; "" for groups
    int minOccurs = 1;
    int maxOccurs = 1;      // kUnbounded for unbounded
    QString annotation;
    int type = -1;          // elements: index into Model::types
    QString fixedValue;     // elements: fixed value, "" when none
    std::vector<int> particles;  // groups: indexes into Model::particles, in order
};

struct Model {
    std::vector<Type> types;
    std::vector<Particle> particles;
    // Top-level element declarations of the loaded namespace, as particles
    // occurring once.
    std::vector<int> topElements;

    const Type* typeAt(int index) const
    {
        return index >= 0 && index < int(types.size()) ? &types[size_t(index)] : nullptr;
    }
    const Particle* particleAt(int index) const
    {
        return index >= 0 && index < int(particles.size()) ? &particles[size_t(index)] : nullptr;
    }
};

struct LoadResult {
    std::optional<Model> model;  // nothing when the schema could not be compiled
    QStringList errors;          // what the compiler reported, for the log
};

// Compiles the XSD file and takes the top-level elements of targetNamespace
// ("" for a schema without one). Includes and imports are read from local
// files only; nothing is fetched from the network and no DTD is read (a
// schema with a document type declaration is refused).
LoadResult LoadSchemaModel(const QString& path, const QString& targetNamespace);

// The check of an XML file against a schema file.
struct Violation {
    int line = 0;  // 1-based; 0 when the fault has no place in the file
    QString message;
};
struct ValidationResult {
    bool schemaLoaded = false;        // false: the schema could not be compiled (see schemaErrors)
    QStringList schemaErrors;         // what the compiler reported on the schema
    std::vector<Violation> violations;  // the file's faults, at most kMaxValidationErrors
    int violationCount = 0;           // every fault found, also those not listed
};
inline constexpr int kMaxValidationErrors = 200;

// Validates the XML file against the schema file (and what it includes and
// imports) under the same rules as LoadSchemaModel: local files only, no
// DTD. The schema locations the file itself names are not followed.
ValidationResult ValidateAgainstSchema(const QString& xmlPath, const QString& schemaPath);

// The first documentation text of an xs:annotation element written as XML:
// the text of the first child node of its root element; "" when there is none.
QString AnnotationTextFromXml(const QString& annotationXml);

}  // namespace schema
