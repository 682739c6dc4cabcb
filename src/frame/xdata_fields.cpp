#include "frame/xdata_fields.h"

#include "frame/xdata.h"

bool XDataTarget::valid() const { return m_document ? YX_GetCurDoc() != nullptr : m_entity != nullptr; }

void XDataTarget::setNumber(const char* app, const std::string& key, const void* data, int length) const {
    if (m_document) {
        if (KovDoc* doc = YX_GetCurDoc()) doc->setXData(app, key.c_str(), kXDataKind, length, data);
    } else if (m_entity) {
        m_entity->setXData(app, key.c_str(), kXDataKind, length, data);
    }
}

int XDataTarget::getNumber(const char* app, const std::string& key, void* data, int length) const {
    if (m_document) {
        KovDoc* doc = YX_GetCurDoc();
        return doc ? doc->getXData(app, key.c_str(), length, data) : 0;
    }
    return m_entity ? m_entity->getXData(app, key.c_str(), length, data) : 0;
}

void XDataTarget::writeText(const char* app, const std::string& key, const std::string& text) const {
    if (m_document)
        kit_WriteStringToXdataInDoc(app, key.c_str(), text);
    else
        kit_WriteStringToXdata(m_entity, app, key.c_str(), text);
}

int XDataTarget::readText(const char* app, const std::string& key, std::string& text) const {
    return m_document ? kit_ReadStringFromXdataInDoc(app, key.c_str(), text)
                      : kit_ReadStringFromXdata(m_entity, app, key.c_str(), text);
}

int XDataFields::Block(const std::string& name, void* data, int length) {
    if (!reading()) {
        m_target.setNumber(m_app, Key(name), data, length);
        return 1;
    }
    return m_target.getNumber(m_app, Key(name), data, length) > 0 ? 1 : 0;
}

int XDataFields::Field(const std::string& name, int& value) { return Block(name, &value, sizeof value); }

int XDataFields::Field(const std::string& name, double& value) { return Block(name, &value, sizeof value); }

int XDataFields::Field(const std::string& name, std::string& value) {
    if (!reading()) {
        m_target.writeText(m_app, Key(name), value);
        return 1;
    }
    return m_target.readText(m_app, Key(name), value);
}

int XDataFields::Points(const std::string& name, std::vector<Point3d>& points, int flag) {
    if (!reading()) {
        kit_WritePointArrayToXdata(m_target.entity(), m_app, Key(name).c_str(), points, flag);
        return 1;
    }
    return kit_ReadPointArrayFromXdata(m_target.entity(), m_app, Key(name).c_str(), points);
}
