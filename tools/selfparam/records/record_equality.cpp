#include "records/record_equality.h"

#include <cstring>

#include "doors/handle_fix_data.h"

namespace {

FieldRule Exact(const char* field) { return {field, FieldComparison::kExact}; }
FieldRule NoCase(const char* field) { return {field, FieldComparison::kNoCase}; }
FieldRule Within(const char* field, double tolerance) {
    return {field, FieldComparison::kWithin, tolerance};
}
FieldRule WithinOrAt(const char* field, double tolerance) {
    return {field, FieldComparison::kWithinOrAt, tolerance};
}
FieldRule Own(const char* field) { return {field, FieldComparison::kOwn}; }
FieldRule AsSet(const char* field) { return {field, FieldComparison::kAsSet}; }
FieldRule ByRule(const char* field, RulesOfRecord rules) {
    return {field, FieldComparison::kByRule, 0, rules};
}
FieldRule NotCompared(const char* field, const char* when = nullptr) {
    return {field, FieldComparison::kNotCompared, 0, nullptr, when};
}
// The rule while the condition holds; else not compared, for the reason given.
FieldRule If(bool compared, FieldRule rule, const char* otherwise) {
    return compared ? rule : NotCompared(rule.field, otherwise);
}

// The tolerance of kit_equal where the records call it "exact".
constexpr double kExact = 1e-10;

// The drawer body and the parametric front: a name, a text and boards in order.
FieldRules NamedBoardList(const char* judge) {
    return {judge, {NoCase("m_csName"), NoCase("m_csText1"), Own("m_arrBoard")}};
}

}  // namespace

const FieldRule* FieldRules::Find(const char* field) const {
    for (const FieldRule& rule : fields)
        if (std::strcmp(rule.field, field) == 0) return &rule;
    return nullptr;
}

FieldRules EqualityRules<CabinetParamBoard>::Of(const CabinetParamBoard& b) {
    const bool threePoint = b.m_nUcsType == kUcsThreePoint;
    const char* notThreePoint = "m_nUcsType is not 3";
    return {"CabinetParamBoard::operator==",
            {Exact("m_nCode"),
             NoCase("m_strText1"),
             NoCase("m_strText2"),
             NoCase("m_strText3"),
             NoCase("m_strText4"),
             NoCase("m_strDim1"),
             NoCase("m_strDim2"),
             NoCase("m_strDim3"),
             NoCase("m_strText7"),
             Exact("m_nUcsType"),
             Exact("m_nPosBase"),
             If(threePoint, Own("m_ptOrigin"), notThreePoint),
             If(threePoint, Own("m_ptXDir"), notThreePoint),
             If(threePoint, Own("m_ptYDir"), notThreePoint),
             Exact("m_nOption1"),
             Exact("m_nContourMode"),
             If(b.m_nContourMode == 2, Exact("m_nContourParam"), "m_nContourMode is not 2"),
             If(b.m_nContourMode != 0, Own("m_arrContour"), "m_nContourMode is 0"),
             AsSet("m_arrDimCheck"),
             NoCase("m_strText5"),
             Exact("m_nOption2"),
             Exact("m_nOption3"),
             Own("m_Texture"),
             NoCase("m_strText6"),
             Own("m_arrEdge"),
             Own("m_arrEdgeMaterial")}};
}

FieldRules EqualityRules<ParamPoint>::Of(const ParamPoint&) {
    return {"ParamPoint::operator==", {NoCase("m_strX"), NoCase("m_strY"), NoCase("m_strZ")}};
}

FieldRules EqualityRules<PtSegProp>::Of(const PtSegProp& s) {
    const char* line = "the segment is a line (m_bLine)";
    const bool arc = !s.m_bLine, ofRadius = s.m_nArcType == kArcOfRadius;
    return {
        "PtSegProp::operator==",
        {Exact("m_bLine"), If(arc, Exact("m_nArcType"), line), If(arc, Exact("m_nArcDir"), line),
         If(arc && ofRadius, NoCase("m_strRadius"),
            arc ? "the arc is not of a radius (m_nArcType)" : line),
         If(arc && !ofRadius, Own("m_ptArc"), arc ? "the arc is of a radius (m_nArcType)" : line)}};
}

FieldRules EqualityRules<ParamPtWithSegProp>::Of(const ParamPtWithSegProp&) {
    return {"ParamPtWithSegProp::operator==", {Own("m_Point"), Own("m_SegProp")}};
}

FieldRules EqualityRules<CDimZone>::Of(const CDimZone&) {
    return {"CDimZone::operator==",
            {NoCase("m_csLeft"), NoCase("m_csOperator"), NoCase("m_csRight")}};
}

FieldRules EqualityRules<CParamTexture>::Of(const CParamTexture& t) {
    return {"CParamTexture::operator==",
            {Exact("m_bDirDefault"),
             If(!t.m_bDirDefault, Within("m_Ang", 0.001), "m_bDirDefault is set"),
             Exact("m_bUvDefault"), If(!t.m_bUvDefault, NoCase("m_csU"), "m_bUvDefault is set"),
             If(!t.m_bUvDefault, NoCase("m_csV"), "m_bUvDefault is set"), Exact("m_nStyle")}};
}

FieldRules EqualityRules<tagBoardEdge>::Of(const tagBoardEdge&) {
    return {"tagBoardEdge::operator==",
            {Exact("nStart"), Exact("nEnd"), Exact("bReverse"), Exact("bThickAsBd"),
             NoCase("csStyle"), NotCompared("Section")}};
}

FieldRules EqualityRules<ParamBoardEdgeMaterial>::Of(const ParamBoardEdgeMaterial&) {
    return {"ParamBoardEdgeMaterial::operator==", {Exact("nStart"), Exact("nEnd"), Exact("Type")}};
}

FieldRules EqualityRules<CabinetDoor>::Of(const CabinetDoor&) {
    return {"CabinetDoor::operator==",
            {NoCase("m_csName"), NoCase("m_csText1"), Own("m_arrSegDoor")}};
}

FieldRules EqualityRules<SegDoor>::Of(const SegDoor& s) {
    const bool drawer = s.m_nSegType == 1, plain = s.m_nPanelType == 0;
    const bool body = drawer && s.m_bHaveDrawerBody;
    const char* notDrawer = "m_nSegType is not 1";
    const char* noBody = drawer ? "m_bHaveDrawerBody is 0" : notDrawer;
    const char* notPlain = "m_nPanelType is not 0";
    const char* noBlock = "m_bOptionBlock is 0";
    // The handle's placement counts only when it is fixed.
    const RulesOfRecord handle = [](const void* record) {
        const bool fixed = static_cast<const HandleFixData*>(record)->m_bFixHandle != 0;
        const char* loose = "m_HandleFix.m_bFixHandle is 0";
        return FieldRules{
            "SegDoor::operator==",
            {Exact("m_bFixHandle"), If(fixed, Exact("m_bHorFixHandle"), loose),
             NotCompared("m_bHorCenter"), NotCompared("m_bVerCenter"),
             NotCompared("m_bHandlePosByUser"), If(fixed, Exact("m_posHandle"), loose),
             If(fixed, Within("m_xHandle", kExact), loose),
             If(fixed, Within("m_yHandle", kExact), loose)}};
    };
    // Of the quotation item, only its name, type and code.
    const RulesOfRecord quotation = [](const void*) {
        return FieldRules{
            "SegDoor::operator==",
            {NoCase("sCode"), NoCase("sName"), NoCase("sType"), NotCompared("sStandard"),
             NotCompared("sColor"), NotCompared("sUnit"), NotCompared("dUnitprice"),
             NotCompared("sMaterial"), NotCompared("sExplain"), NotCompared("sClass"),
             NotCompared("sColorPic"), NotCompared("sExt1")}};
    };
    return {"SegDoor::operator==",
            {NotCompared("m_csLength"),
             NotCompared("m_csHeight"),
             NotCompared("m_csX"),
             NotCompared("m_csY"),
             Exact("m_nPanelType"),
             Exact("m_nSegType"),
             If(s.m_nSegType == 2, Exact("m_nHandleSide"), "m_nSegType is not 2"),
             Exact("m_nOption1"),
             Exact("m_csText1"),
             Exact("m_csText2"),
             Exact("m_csText3"),
             Exact("m_csText4"),
             ByRule("m_HandleFix", handle),
             Exact("m_bOptionBlock"),
             If(s.m_bOptionBlock, Exact("m_nOptionKind"), noBlock),
             If(s.m_bOptionBlock, Within("m_dValue1", kExact), noBlock),
             If(s.m_bOptionBlock, Within("m_dValue2", kExact), noBlock),
             If(s.m_bOptionBlock, Within("m_dValue3", kExact), noBlock),
             If(s.m_bOptionBlock, Within("m_dValue4", kExact), noBlock),
             If(s.m_bOptionBlock, Within("m_dValue5", kExact), noBlock),
             If(plain, Exact("m_nTextSel"), notPlain),
             If(plain && s.m_nTextSel, Exact("m_csSelText1"), plain ? "m_nTextSel is 0" : notPlain),
             If(plain && !s.m_nTextSel, Exact("m_csSelText2"),
                plain ? "m_nTextSel is not 0" : notPlain),
             NotCompared("m_nOption2"),
             NotCompared("m_fValue1"),
             NotCompared("m_fValue2"),
             NotCompared("m_fValue3"),
             If(plain, Exact("m_nOption3"), notPlain),
             NotCompared("m_nOption4"),
             NotCompared("m_fFactor1"),
             NotCompared("m_fFactor2"),
             If(plain, Exact("m_nOption5"), notPlain),
             If(s.m_nPanelType == 1, Own("m_FrameDoor"), "m_nPanelType is not 1"),
             NotCompared("m_ParamDrDrw"),
             AsSet("m_arrDoorAsse"),
             If(drawer, Exact("m_bHaveDrawerBody"), notDrawer),
             If(body, Exact("m_bDefaultDrawerBody"), noBody),
             If(body && !s.m_bDefaultDrawerBody, Own("m_DrawerBody"),
                body ? "m_bDefaultDrawerBody is set" : noBody),
             Exact("m_nOption6"),
             NoCase("m_csText5"),
             Exact("m_nOption7"),
             NoCase("m_csText6"),
             NoCase("m_csText7"),
             ByRule("m_QuoData", quotation),
             If(drawer, Exact("m_nDrawerOption"), notDrawer),
             Exact("m_nOption8")}};
}

FieldRules EqualityRules<CFrameDoor>::Of(const CFrameDoor& f) {
    const bool option3 = f.m_nOption3 != 0, factors = option3 && f.m_nOption4 == 3;
    const char* noFactors = option3 ? "m_nOption4 is not 3" : "m_nOption3 is 0";
    const char* noOption6 = "m_nOption6 is 0";
    return {"CFrameDoor::operator==",
            {Exact("m_nOption1"),
             Within("m_dSize1", kExact),
             Within("m_dSize2", kExact),
             Within("m_dSize3", kExact),
             Within("m_dSize4", kExact),
             Within("m_dSize5", kExact),
             Within("m_dSize6", kExact),
             Within("m_dSize7", kExact),
             Within("m_dSize8", kExact),
             NoCase("m_csText1"),
             NoCase("m_csText2"),
             NoCase("m_csText3"),
             NoCase("m_csText4"),
             Exact("m_nOption2"),
             Exact("m_nOption3"),
             If(option3, Exact("m_nOption4"), "m_nOption3 is 0"),
             If(factors, Within("m_fFactor1", kExact), noFactors),
             If(factors, Within("m_fFactor2", kExact), noFactors),
             If(!option3 || factors, Exact("m_csText5"), noFactors),
             Exact("m_nOption5"),
             Exact("m_nOption6"),
             If(f.m_nOption6, Within("m_dSize9", 1e-6), noOption6),
             If(f.m_nOption6, Exact("m_nOption7"), noOption6),
             If(f.m_nOption6, NoCase("m_csText6"), noOption6),
             If(f.m_nOption6, Exact("m_nOption8"), noOption6),
             Exact("m_nOption9")}};
}

FieldRules EqualityRules<CParamDrawerBody>::Of(const CParamDrawerBody&) {
    return NamedBoardList("CParamDrawerBody::operator==");
}

FieldRules EqualityRules<CSelfDefParamDrDrw>::Of(const CSelfDefParamDrDrw&) {
    return NamedBoardList("CSelfDefParamDrDrw::operator==");
}

FieldRules EqualityRules<CSelfDefDrDrwBoard>::Of(const CSelfDefDrDrwBoard& b) {
    const char* noOption3 = "m_nOption3 is 0";
    return {
        "CSelfDefDrDrwBoard::operator==",
        {Own("m_Board"), Exact("m_nTextSel"),
         If(b.m_nTextSel, Exact("m_csSelText1"), "m_nTextSel is 0"),
         If(!b.m_nTextSel, Exact("m_csSelText2"), "m_nTextSel is not 0"), NotCompared("m_nOption2"),
         NotCompared("m_fValue1"), NotCompared("m_fValue2"), NotCompared("m_fValue3"),
         Exact("m_nOption3"), If(b.m_nOption3, Exact("m_nOption4"), noOption3),
         If(b.m_nOption3, Within("m_fFactor1", 1e-6), noOption3),
         If(b.m_nOption3, Within("m_fFactor2", 1e-6), noOption3), Exact("m_nOption5")}};
}

FieldRules EqualityRules<KitDoorAsse>::Of(const KitDoorAsse& a) {
    const char* noPair1 = "m_bPair1 is 0";
    const char* noPair2 = "m_bPair2 is 0";
    return {"KitDoorAsse::operator==",
            {NotCompared("m_nDoorKind"),
             NoCase("m_strLen1"),
             NoCase("m_strLen2"),
             NoCase("m_strLen3"),
             Exact("m_bAltText"),
             If(a.m_bAltText, NoCase("m_strAltText1"), "m_bAltText is 0"),
             If(!a.m_bAltText, NoCase("m_strAltText2"), "m_bAltText is set"),
             Exact("m_bPair1"),
             If(a.m_bPair1, NoCase("m_strPair1A"), noPair1),
             If(a.m_bPair1, NoCase("m_strPair1B"), noPair1),
             Exact("m_bPair2"),
             If(a.m_bPair2, NoCase("m_strPair2A"), noPair2),
             If(a.m_bPair2, NoCase("m_strPair2B"), noPair2),
             Exact("m_bNote"),
             If(a.m_bNote, Exact("m_strNote"), "m_bNote is 0"),
             Exact("m_nValue1"),
             Exact("m_nValue2"),
             NotCompared("m_arrPairs"),
             NotCompared("m_ptOrigin"),
             NotCompared("m_ptXDir"),
             NotCompared("m_ptYDir"),
             NotCompared("m_Array"),
             AsSet("m_arrDimZone")}};
}

FieldRules EqualityRules<tagCabPartsMaterial>::Of(const tagCabPartsMaterial& m) {
    return {"tagCabPartsMaterial::operator==",
            {NoCase("Name"), Exact("bePureColor"),
             If(!m.bePureColor, Own("Material"), "bePureColor is set"),
             If(m.bePureColor, Own("ColorInfo"), "bePureColor is 0"), Exact("bChangeAsDoorColor"),
             Exact("bHaveBaseMat"), If(m.bHaveBaseMat, Own("BaseMaterial"), "bHaveBaseMat is 0"),
             Exact("bHaveDownMat"), If(m.bHaveDownMat, Own("DownMaterial"), "bHaveDownMat is 0")}};
}

FieldRules EqualityRules<tagMaterialInfo>::Of(const tagMaterialInfo&) {
    return {"tagMaterialInfo::operator==",
            {NoCase("UseGroup"),
             NoCase("TexGroup"),
             NoCase("PicFileName"),
             NoCase("Code"),
             NoCase("Name"),
             NoCase("Remark"),
             NoCase("Thickness"),
             Exact("nTexStyle"),
             Exact("nSortNo"),
             NoCase("csU"),
             NoCase("csV"),
             WithinOrAt("AlfaVal", 0.001),
             WithinOrAt("ReflectVal", 0.001),
             WithinOrAt("diffuseVal", 0.001),
             WithinOrAt("colorBlendFactor", 0.001),
             WithinOrAt("roughness", 0.001),
             WithinOrAt("nothing3", 0.001),
             WithinOrAt("nothing4", 0.001),
             NotCompared("BrandArray"),
             Exact("bPermitPaint"),
             Exact("nPicFileTextureDir")}};
}

FieldRules EqualityRules<tagRGBColorInfo>::Of(const tagRGBColorInfo&) {
    return {"tagRGBColorInfo::operator==",
            {NoCase("GroupName"), NoCase("Code"), NoCase("Name"), NoCase("Remark"), Exact("rgb"),
             Within("AlfaVal", 1e-6), Within("ReflectVal", 1e-6), Within("diffuseVal", 1e-6),
             Within("colorBlendFactor", 1e-6), Within("roughness", 1e-6)}};
}

FieldRules EqualityRules<QuotationData>::Of(const QuotationData&) {
    return {"QuotationData::operator==",
            {NoCase("sCode"), NoCase("sName"), NoCase("sType"), NoCase("sStandard"),
             NoCase("sColor"), NoCase("sUnit"), Within("dUnitprice", 0.001), NoCase("sMaterial"),
             NoCase("sExplain"), NoCase("sClass"), NoCase("sColorPic"), NoCase("sExt1")}};
}

FieldRules EqualityRules<QuoAsseData>::Of(const QuoAsseData&) {
    return {"QuoAsseData::operator==",
            {Exact("nNum"), NoCase("sL"), NoCase("sW"), NoCase("sH"), Exact("NeedQuotation"),
             Own("QuoData")}};
}

FieldRules EqualityRules<CabinetShelfData>::Of(const CabinetShelfData&) {
    return {"CabinetShelfData::operator==", {Exact("m_strYLeftDown"), Exact("m_strH")}};
}
