#include "records/record_forms.h"

#include <stdexcept>

#include "assemblies/unit_asse.h"
#include "boards/board_edge.h"
#include "boards/dim_zone.h"
#include "boards/param_board.h"
#include "boards/param_texture.h"
#include "doors/cabinet_door.h"
#include "doors/drawer_body.h"
#include "doors/frame_door.h"
#include "doors/handle_data.h"
#include "doors/handle_fix_data.h"
#include "doors/param_drawer_front.h"
#include "doors/seg_door.h"
#include "doors/slide_door_group.h"
#include "formula/param_data.h"
#include "formula/param_point.h"
#include "frame/archive_fields.h"
#include "frame/platform/archive.h"
#include "frame/platform/text.h"
#include "library/param_unit_lib.h"
#include "materials/cab_parts_material.h"
#include "materials/color_info.h"
#include "materials/door_style.h"
#include "materials/material_info.h"
#include "quotation/quotation_data.h"
#include "units/door_division.h"
#include "units/param_unit.h"
#include "units/shelf_data.h"

namespace {

template <class Record>
Json DumpRecord(const std::vector<uint8_t>& bytes, const JsonForms& forms) {
    CMemFile file(bytes);
    Record record;
    {
        CArchive ar(file, CArchive::load);
        ExchangeField(ar, record);
        if (ar.Remaining() != 0)
            throw std::runtime_error(std::to_string(ar.Remaining()) + " bytes follow the record");
    }
    return FieldsToJson(record, forms);
}

template <class Record>
std::vector<uint8_t> PackRecord(const Json& fields, const JsonForms& forms) {
    Record record;
    FieldsFromJson(fields, record, forms);
    CMemFile file;
    {
        CArchive ar(file, CArchive::store);
        ExchangeField(ar, record);
        ar.Flush();
    }
    return file.Bytes();
}

// A record whose archive form is its Serialize.
template <class Record>
RecordForm Class(const char* name) {
    return {name, "", &typeid(Record), &DumpRecord<Record>, &PackRecord<Record>};
}
// A library whose whole file, named LibraryRecord::kFileName, is the library's archive.
template <class LibraryRecord>
RecordForm Library(const char* name) {
    return {name, LibraryRecord::kFileName, &typeid(LibraryRecord), &DumpRecord<LibraryRecord>,
            &PackRecord<LibraryRecord>};
}

}  // namespace

const std::vector<RecordForm>& AllRecordForms() {
    static const std::vector<RecordForm> forms = {
        Class<ParamSelectData>("ParamSelectData"),
        Class<ParamData>("ParamData"),
        Class<ParamPoint>("ParamPoint"),
        Class<PtSegProp>("PtSegProp"),
        Class<ParamPtWithSegProp>("ParamPtWithSegProp"),
        Class<CDimZone>("CDimZone"),
        Class<CFrameDoor>("CFrameDoor"),
        Class<CSlideDoorGroup>("CSlideDoorGroup"),
        Class<tagBoardEdge>("tagBoardEdge"),
        Class<ParamBoardEdgeMaterial>("ParamBoardEdgeMaterial"),
        Class<CParamTexture>("CParamTexture"),
        Class<CabinetParamBoard>("CabinetParamBoard"),
        Class<tagRGBColorInfo>("tagRGBColorInfo"),
        Class<tagMaterialInfo>("tagMaterialInfo"),
        Class<tagCabPartsMaterial>("tagCabPartsMaterial"),
        Class<DoorEdgeInfo>("DoorEdgeInfo"),
        Class<DoorInnerInfo>("DoorInnerInfo"),
        Class<DoorStyleSelect>("DoorStyleSelect"),
        Class<ArrayAsse>("ArrayAsse"),
        Class<KitUnitAsse>("KitUnitAsse"),
        Class<HandleData>("HandleData"),
        Class<HandleFixData>("HandleFixData"),
        Class<CParamDrawerBody>("CParamDrawerBody"),
        Class<CSelfDefDrDrwBoard>("CSelfDefDrDrwBoard"),
        Class<CSelfDefParamDrDrw>("CSelfDefParamDrDrw"),
        Class<QuotationData>("QuotationData"),
        Class<QuoAsseData>("QuoAsseData"),
        Class<CabinetShelfData>("CabinetShelfData"),
        Class<CabinetSelfDefDoorDiv>("CabinetSelfDefDoorDiv"),
        Class<CabinetSelfDefParamUnitDimInfo>("CabinetSelfDefParamUnitDimInfo"),
        Class<CabinetSelfDefParamUnit>("CabinetSelfDefParamUnit"),
        Class<SegDoor>("SegDoor"),
        Class<CabinetDoor>("CabinetDoor"),
        Library<CabinetDoorLib>("CabinetDoorLib"),
        Library<CParamDrawerBodyLib>("CParamDrawerBodyLib"),
        Library<CSelfDefParamDrDrwLib>("CSelfDefParamDrDrwLib"),
        Library<CabinetSelfDefParamUnitLib>("CabinetSelfDefParamUnitLib"),
    };
    return forms;
}

const RecordForm* FindRecordClass(const std::string& className) {
    for (const RecordForm& form : AllRecordForms())
        if (form.name == className) return &form;
    return nullptr;
}

const RecordForm* FindRecordForm(const std::type_info& type) {
    for (const RecordForm& form : AllRecordForms())
        if (*form.type == type) return &form;
    return nullptr;
}

const RecordForm* FindLibraryByFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const RecordForm& form : AllRecordForms())
        if (!form.fileName.empty() && EqualNoCase(form.fileName, fileName)) return &form;
    return nullptr;
}
