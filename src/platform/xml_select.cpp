// Node selection through pugixml's XPath 1.0, which compares names as
// written (prefix included) and resolves no namespace: the behaviour of the
// original DOM's default selection language for the paths the program uses.
#include <new>

#include "platform/xml_internal.h"

namespace xml {

NodeList Node::selectNodes(const QString& xpath) const
{
    NodeList list;
    if (!m_node || m_attr)
        return list;
    try {
        const pugi::xpath_query query(detail::ToUtf8(xpath).c_str());
        if (query.return_type() != pugi::xpath_type_node_set)
            return list;
        pugi::xpath_node_set found = query.evaluate_node_set(m_node);
        found.sort();
        list.reserve(found.size());
        for (const pugi::xpath_node& x : found) {
            if (x.attribute())
                list.push_back(MakeNode(m_doc, x.parent(), x.attribute()));
            else
                list.push_back(MakeNode(m_doc, x.node()));
        }
    } catch (const pugi::xpath_exception&) {
        list.clear();
    } catch (const std::bad_alloc&) {
        list.clear();
    }
    return list;
}

Node Node::selectSingleNode(const QString& xpath) const
{
    if (!m_node || m_attr)
        return {};
    try {
        const pugi::xpath_query query(detail::ToUtf8(xpath).c_str());
        if (query.return_type() != pugi::xpath_type_node_set)
            return {};
        const pugi::xpath_node x = query.evaluate_node(m_node);
        if (x.attribute())
            return MakeNode(m_doc, x.parent(), x.attribute());
        return MakeNode(m_doc, x.node());
    } catch (const pugi::xpath_exception&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace xml
