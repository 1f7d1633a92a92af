/*
 * Element lookups by path share one non-recursive depth-first walk. NextInWalk steps through the
 * tree, Search counts matches up to the n-th, and the public finders supply only the match tests.
 * GetXmlNodePath and BuildNodePath climb parents to build paths, and GetXmlValueByPath reads
 * through FindNthXmlNode. AddNamespaceDeclarations edits fragment text before it is parsed.
 */
#include "app/utilities/xml_path.h"

#include <QStringList>

namespace {

// Caps the parent climb in GetXmlNodePath; an element at this depth or deeper gets an empty path.
constexpr int kMaxPathDepth = 2000;

// The next node after `node` in a depth-first walk of the subtree of
// `start` (children first when `descend`), or null at the end. Kept free of
// recursion so that deep documents cannot exhaust the stack.
xml::Node NextInWalk(const xml::Node& start, xml::Node node, bool descend)
{
    if (descend) {
        if (xml::Node child = node.firstChild())
            return child;
    }
    // Without descending, the walk climbs until an ancestor has a next sibling, and it stops at
    // start so it never leaves that subtree. Example: after the last child of start's last child,
    // the walk ends with a null node.
    while (node && node != start) {
        if (xml::Node next = node.nextSibling())
            return next;
        node = node.parent();
    }
    return {};
}

// The search shared by FindXmlNodeByPath and FindNthXmlNode. For an element
// path `elementMatches(x)` tells whether x is a match (a matched child is not
// walked into); for an attribute path `attributeMatches(x)` tells how many
// matches x carries. The n-th match counted from 0 is the result.
template <class ElementMatches, class AttributeMatches>
xml::Node Search(const xml::Node& start, int n, bool attributePath,
                 ElementMatches&& elementMatches, AttributeMatches&& attributeMatches)
{
    if (!start.isElement() || n < 0)
        return {};
    // counter holds the number of matches passed so far. hit() returns true on match number n and
    // otherwise advances counter, so n = 2 returns the third match.
    int counter = 0;
    // True when this match is the n-th.
    auto hit = [&]() {
        if (counter == n)
            return true;
        ++counter;
        return false;
    };
    auto visit = [&](const xml::Node& x) {
        if (!attributePath)
            return false;
        // An element carrying several matching attributes counts once per attribute, so
        // consecutive values of n can return the same element.
        for (int k = attributeMatches(x); k > 0; --k)
            if (hit())
                return true;
        return false;
    };

    // The start element's children are walked even when the start element itself matches, unlike
    // any other matched element.
    if (!attributePath && elementMatches(start) && hit())
        return start;
    if (visit(start))
        return start;
    xml::Node cur = start.firstChild();
    while (cur) {
        bool descend = false;
        if (cur.isElement()) {
            if (!attributePath && elementMatches(cur)) {
                if (hit())
                    return cur;
            } else if (cur.hasChildNodes() || cur.hasAttributes()) {
                if (visit(cur))
                    return cur;
                descend = true;
            }
        }
        cur = NextInWalk(start, cur, descend);
    }
    return {};
}

bool IsAttributePath(const QStringList& steps)
{
    return steps.isEmpty() || steps.last().isEmpty() || steps.last().startsWith(u'@');
}

}  // namespace

const char* const kPlaceholderPrefixes[13] = {"GKN1", "Person2", "Org2",  "Gov2", "Foreign1",
                                              "adrInp4", "Qua1", "Not1", "Doc4", "tns",
                                              "Doc2", "DocI3", "Doc1"};

QString GetXmlNodePath(const xml::Node& element)
{
    if (!element.isElement())
        return {};
    QString path = element.name();
    xml::Node current = element;
    int steps = 0;
    for (;;) {
        const xml::Node parent = current.parent();
        if (!parent.isElement() || steps >= kMaxPathDepth)
            break;
        path = parent.name() + u'/' + path;
        current = parent;
        ++steps;
    }
    return steps >= kMaxPathDepth ? QString() : path;
}

xml::Node FindXmlNodeByPath(const xml::Node& start, const QString& path, int n)
{
    const QStringList steps = path.split(u'/');
    if (path.isEmpty())
        return {};  // taken as an attribute path without attribute
    const bool attributePath = steps.last().startsWith(u'@');
    QString elementPath = path;
    QString attributeName;
    if (attributePath) {
        // Example: "Root/A/@Kind" gives elementPath "Root/A" and attributeName "Kind". "@Kind"
        // alone leaves elementPath empty, so the attribute test below matches nothing.
        elementPath = path.left(path.indexOf(u'@'));
        if (elementPath.endsWith(u'/'))
            elementPath.chop(1);
        attributeName = steps.last();
        attributeName.remove(u'@');
    }
    const QString lastStep = steps.last();
    return Search(
        start, n, attributePath,
        [&](const xml::Node& x) { return x.nameIs(lastStep) && GetXmlNodePath(x) == path; },
        [&](const xml::Node& x) {
            if (elementPath.isEmpty() || !x.hasAttribute(attributeName))
                return 0;
            return GetXmlNodePath(x) == elementPath ? 1 : 0;
        });
}

xml::Node FindNthXmlNode(const xml::Node& start, const QString& path, int n)
{
    const QStringList steps = path.split(u'/');
    const QString lastStep = steps.last();
    const QString parentStep = steps.size() >= 2 ? steps.at(steps.size() - 2) : QString();
    const bool attributePath = !path.isEmpty() && IsAttributePath(steps);
    QString attributeName = lastStep;
    attributeName.remove(u'@');
    return Search(
        start, n, attributePath,
        [&](const xml::Node& x) {
            return x.localNameIs(lastStep) && x.parent().localNameIs(parentStep);
        },
        [&](const xml::Node& x) {
            if (!x.localNameIs(parentStep))
                return 0;
            int count = 0;
            for (const xml::Attribute& a : x.attributes()) {
                const qsizetype colon = a.name.indexOf(u':');
                // Attributes are compared by local name, so "a:Kind" and "Kind" on one element
                // count as two matches.
                if ((colon < 0 ? a.name : a.name.mid(colon + 1)) == attributeName)
                    ++count;
            }
            return count;
        });
}

bool XmlNodeHasAttributes(const xml::Node& node)
{
    return node.hasAttributes();
}

QString GetXmlValueByPath(const xml::Node& start, const QString& path, int n)
{
    if (start.isNull() || path.isEmpty())
        return {};
    const qsizetype at = path.indexOf(u'@');
    if (at >= 0) {
        QString elementPath = path.left(at);
        // Drops the "/" that stands before the "@".
        elementPath.chop(1);
        const QString attributeName = path.mid(at + 1);
        xml::Node e = FindNthXmlNode(start, elementPath, n);
        // The start element is also used when n runs past the elements found.
        if (!e)
            e = start;
        return e.attribute(attributeName);
    }
    const xml::Node e = FindNthXmlNode(start, path, n);
    return e ? e.text() : QString();
}

QString BuildNodePath(const xml::Node& element, const QString& ancestorName)
{
    if (!element.isElement())
        return {};
    QString path;
    xml::Node current = element;
    // Each pass prepends the current element and then moves to its parent; the element itself is
    // never compared with ancestorName. Example: B under Root/A gives "A/B" with ancestorName "A"
    // and "Root/A/B" with "X".
    for (;;) {
        path.prepend(u'/' + current.localName());
        const xml::Node parent = current.parent();
        if (!parent.isElement())
            return path.mid(1);  // no such ancestor: from the document element
        current = parent;
        if (current.localName() == ancestorName)
            break;
    }
    path.prepend(u'/' + current.localName());
    return path.mid(1);
}

void AddNamespaceDeclarations(QString& text)
{
    if (text.isEmpty() || !text.contains(u':'))
        return;
    for (const char* p : kPlaceholderPrefixes) {
        const QString prefix = QString::fromLatin1(p);
        const QString declaration = QStringLiteral("xmlns:%1=\"%1\"").arg(prefix);
        const qsizetype used = text.indexOf(u'<' + prefix + u':');
        const qsizetype declared = text.indexOf(declaration);
        // Skipped when the prefix is not used in a start tag, or when a declaration exists and no
        // use stands before it (a use at position 0 does not count as before).
        if (used < 0 || !(declared < 0 || (used != 0 && used < declared)))
            continue;
        qsizetype end = text.indexOf(u'>');
        if (end < 0)
            continue;
        // A self-closing first tag keeps its "/" last.
        if (end > 0 && text.at(end - 1) == u'/')
            --end;
        // Positions are searched afresh for each prefix, so earlier insertions do not throw off
        // the next one. Example: "<Doc1:A>x</Doc1:A>" gains ` xmlns:Doc1="Doc1"` before its first
        // ">".
        text.insert(end, u' ' + declaration);
    }
}
