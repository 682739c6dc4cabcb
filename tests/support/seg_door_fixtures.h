// Test support for door segments: a segment with every field other than a new
// one's, a second such segment with other values again, and archives of any
// version written field by field from a segment's fields.
#pragma once

#include <string>

#include "doors/seg_door.h"
#include "support/bytes.h"

// Every field other than a new segment's. Its assembly texts are numbers, so
// that the versions which stored them as doubles can hold them.
inline SegDoor FilledSegDoor() {
    SegDoor s;
    s.m_csLength = "L-4", s.m_csHeight = "H/2", s.m_csX = "2", s.m_csY = "H/2+2";
    s.m_nPanelType = 1, s.m_nSegType = 1, s.m_nHandleSide = 3;
    s.m_nOption1 = 5;
    s.m_csText1 = "t1", s.m_csText2 = "t2", s.m_csText3 = "t3", s.m_csText4 = "t4";
    HandleFixData& h = s.m_HandleFix;
    h.m_bFixHandle = 0, h.m_bHorFixHandle = 1, h.m_bHorCenter = 1, h.m_bVerCenter = 1;
    h.m_bHandlePosByUser = 1, h.m_posHandle = 3, h.m_xHandle = 40.5, h.m_yHandle = 50.5;
    s.m_bOptionBlock = 1, s.m_nOptionKind = 4;
    s.m_dValue1 = 61, s.m_dValue2 = 23, s.m_dValue3 = 21, s.m_dValue4 = 2.5, s.m_dValue5 = 3.5;
    s.m_nTextSel = 0, s.m_csSelText1 = "sel1", s.m_csSelText2 = "sel2";
    s.m_nOption2 = 6, s.m_fValue1 = 0x3FC00000, s.m_fValue2 = -1, s.m_fValue3 = 0x7FC00001;  // 1.5f, two not-a-number patterns
    s.m_nOption3 = 7, s.m_nOption4 = 8, s.m_fFactor1 = 0.5f, s.m_fFactor2 = 0.25f, s.m_nOption5 = 9;
    CFrameDoor& f = s.m_FrameDoor;
    f.m_nOption1 = 11;
    f.m_dSize1 = f.m_dSize5 = 41, f.m_dSize2 = f.m_dSize6 = 42, f.m_dSize3 = f.m_dSize7 = 43;
    f.m_dSize4 = f.m_dSize8 = 44;
    f.m_csText1 = "f1", f.m_csText2 = "f2", f.m_csText3 = "f3", f.m_csText4 = "f4";
    f.m_nOption2 = 12, f.m_nOption3 = 0, f.m_nOption4 = 3, f.m_fFactor1 = 0.125f, f.m_fFactor2 = 0.0625f;
    f.m_csText5 = "f5", f.m_nOption5 = 13, f.m_nOption6 = 1, f.m_dSize9 = 14.5, f.m_nOption7 = 15;
    f.m_csText6 = "f6", f.m_nOption8 = 16, f.m_nOption9 = 17;
    s.m_ParamDrDrw.m_csName = "front", s.m_ParamDrDrw.m_csText1 = "front text";
    KitDoorAsse a;
    a.m_strLen1 = "100", a.m_strLen2 = "2", a.m_strLen3 = "12.5";
    a.m_bAltText = 1, a.m_strAltText1 = "hinge", a.m_strAltText2 = "second";
    a.m_bPair1 = 1, a.m_strPair1A = "30", a.m_strPair1B = "31";
    a.m_bPair2 = 1, a.m_strPair2A = "40", a.m_strPair2B = "41.25";
    a.m_bNote = 1, a.m_strNote = "note";
    a.m_nValue1 = 18, a.m_nValue2 = 19;
    a.m_arrDimZone = {CDimZone("W", ">", "300")};
    s.m_arrDoorAsse = {a};
    s.m_bHaveDrawerBody = 0, s.m_bDefaultDrawerBody = 0;
    s.m_DrawerBody.m_csName = "body", s.m_DrawerBody.m_csText1 = "body text";
    s.m_nOption6 = 20, s.m_csText5 = "t5", s.m_nOption7 = 21, s.m_csText6 = "t6", s.m_csText7 = "t7";
    s.m_QuoData.sCode = "Q1", s.m_QuoData.sName = "front", s.m_QuoData.sType = "door";
    s.m_QuoData.dUnitprice = 12.5, s.m_QuoData.sExt1 = "ext";
    s.m_nDrawerOption = 22, s.m_nOption8 = 0;
    return s;
}

// Values that neither a new segment nor FilledSegDoor has: what a reader must
// leave alone shows as these.
inline SegDoor SentinelSegDoor() {
    SegDoor s;
    s.m_csLength = s.m_csHeight = s.m_csX = s.m_csY = "kept";
    s.m_nPanelType = 77, s.m_nSegType = 77, s.m_nHandleSide = 77, s.m_nOption1 = 77;
    s.m_csText1 = s.m_csText2 = s.m_csText3 = s.m_csText4 = "kept";
    HandleFixData& h = s.m_HandleFix;
    h.m_bFixHandle = h.m_bHorFixHandle = h.m_bHorCenter = h.m_bVerCenter = h.m_bHandlePosByUser = 77;
    h.m_posHandle = 77, h.m_xHandle = h.m_yHandle = 77;
    s.m_bOptionBlock = 77, s.m_nOptionKind = 77;
    s.m_dValue1 = s.m_dValue2 = s.m_dValue3 = s.m_dValue4 = s.m_dValue5 = 77;
    s.m_nTextSel = 77, s.m_csSelText1 = s.m_csSelText2 = "kept";
    s.m_nOption2 = s.m_nOption3 = s.m_nOption4 = s.m_nOption5 = 77;
    s.m_fValue1 = s.m_fValue2 = s.m_fValue3 = 77;
    s.m_fFactor1 = s.m_fFactor2 = 77;
    CFrameDoor& f = s.m_FrameDoor;
    f.m_nOption1 = f.m_nOption2 = f.m_nOption3 = f.m_nOption4 = f.m_nOption5 = 77;
    f.m_nOption6 = f.m_nOption7 = f.m_nOption8 = f.m_nOption9 = 77;
    f.m_dSize1 = f.m_dSize2 = f.m_dSize3 = f.m_dSize4 = f.m_dSize5 = f.m_dSize6 = f.m_dSize7 = 77;
    f.m_dSize8 = f.m_dSize9 = 77;
    f.m_fFactor1 = f.m_fFactor2 = 77;
    f.m_csText1 = f.m_csText2 = f.m_csText3 = f.m_csText4 = f.m_csText5 = f.m_csText6 = "kept";
    s.m_ParamDrDrw.m_csName = s.m_ParamDrDrw.m_csText1 = "kept";
    s.m_arrDoorAsse.resize(3);
    s.m_bHaveDrawerBody = s.m_bDefaultDrawerBody = 77;
    s.m_DrawerBody.m_csName = s.m_DrawerBody.m_csText1 = "kept";
    s.m_nOption6 = s.m_nOption7 = s.m_nDrawerOption = s.m_nOption8 = 77;
    s.m_csText5 = s.m_csText6 = s.m_csText7 = "kept";
    s.m_QuoData.sCode = s.m_QuoData.sName = s.m_QuoData.sExt1 = "kept";
    return s;
}

// The bytes of one assembly as a segment archive of that version (10 or later)
// holds them; the versions before 22 store the lengths and pair texts as doubles.
inline void AppendSegDoorAsse(ArchiveBuilder& b, int v, const KitDoorAsse& a) {
    auto number = [](const std::string& text) { return std::stod(text); };
    if (v >= 22) {
        b.Text(a.m_strLen1).Text(a.m_strLen2).Text(a.m_strLen3);
    } else {
        b.Double(number(a.m_strLen1));
        if (v >= 11) b.Double(number(a.m_strLen2));
        b.Double(number(a.m_strLen3));
    }
    b.Int(a.m_bAltText).Text(a.m_bAltText ? a.m_strAltText1 : a.m_strAltText2);
    auto pair = [&](int flag, const std::string& first, const std::string& second) {
        b.Int(flag);
        if (v >= 22) b.Text(first).Text(second);
        else if (v >= 13) b.Double(number(first)).Double(number(second));
        else if (v == 12) b.Double(number(first));
    };
    pair(a.m_bPair1, a.m_strPair1A, a.m_strPair1B);
    pair(a.m_bPair2, a.m_strPair2A, a.m_strPair2B);
    if (v >= 22) b.Int(a.m_bNote).Text(a.m_strNote);
    b.Int(a.m_nValue1).Int(a.m_nValue2);
    if (v >= 21) {
        b.Int(static_cast<int32_t>(a.m_arrDimZone.size()));
        for (CDimZone z : a.m_arrDimZone) b.Raw(StoreBytes(z));
    }
}

// The frame door inline, as versions 4 to 13 hold it: no version, no m_nOption9,
// and before 8 no m_nOption6 group.
inline void AppendInlineFrameDoor(ArchiveBuilder& b, int v, const CFrameDoor& f) {
    b.Int(f.m_nOption1);
    for (double size : {f.m_dSize1, f.m_dSize2, f.m_dSize3, f.m_dSize4, f.m_dSize5, f.m_dSize6, f.m_dSize7,
                        f.m_dSize8})
        b.Double(size);
    b.Text(f.m_csText1).Text(f.m_csText2).Text(f.m_csText3).Text(f.m_csText4);
    b.Int(f.m_nOption2).Int(f.m_nOption3).Int(f.m_nOption4).Float(f.m_fFactor1).Float(f.m_fFactor2);
    b.Text(f.m_csText5).Int(f.m_nOption5);
    if (v < 8) return;
    b.Int(f.m_nOption6);
    if (f.m_nOption6) b.Double(f.m_dSize9).Int(f.m_nOption7).Text(f.m_csText6).Int(f.m_nOption8);
}

// A segment archive of version v (1 to 27) holding s's fields, written item by
// item in the layout of that version. Where old versions kept a field elsewhere:
// version 1 holds the frame door sizes 1 and 3 as its two doubles, versions 2 and
// 3 sizes 1 to 4; versions 3 to 9 hold the first assembly's flag and text, if any;
// version 23 holds the unused text "unused".
inline Bytes SegDoorArchive(int v, SegDoor s) {
    ArchiveBuilder b;
    const CFrameDoor& f = s.m_FrameDoor;
    b.Int(v).Text(s.m_csLength).Text(s.m_csHeight).Text(s.m_csX).Text(s.m_csY);
    b.Int(s.m_nPanelType).Int(s.m_nSegType).Int(s.m_nHandleSide);
    if (v >= 20) b.Int(s.m_nOption1).Text(s.m_csText1).Text(s.m_csText2).Text(s.m_csText3).Text(s.m_csText4);
    b.Raw(StoreBytes(s.m_HandleFix));
    if (v >= 5) {
        b.Int(s.m_bOptionBlock);
        if (s.m_bOptionBlock) {
            if (v >= 15) b.Int(s.m_nOptionKind);
            b.Double(s.m_dValue1).Double(s.m_dValue2).Double(s.m_dValue3).Double(s.m_dValue4);
            if (v >= 6) b.Double(s.m_dValue5);
        }
    }
    if (v == 1) b.Double(f.m_dSize1).Double(f.m_dSize3);
    if (v <= 3) b.Int(f.m_nOption1);
    b.Int(s.m_nTextSel).Text(s.m_csSelText1).Text(s.m_csSelText2).Int(s.m_nOption2);
    b.Int(s.m_fValue1).Int(s.m_fValue2).Int(s.m_fValue3).Int(s.m_nOption3);
    if (v >= 4) b.Int(s.m_nOption4).Float(s.m_fFactor1).Float(s.m_fFactor2);
    b.Int(s.m_nOption5);
    if (v == 2 || v == 3) {
        b.Int(f.m_nOption3).Text(f.m_csText5).Int(f.m_nOption5);
        b.Double(f.m_dSize1).Double(f.m_dSize2).Double(f.m_dSize3).Double(f.m_dSize4);
    }
    if (v >= 4 && s.m_nPanelType == 1) {
        if (v >= 14) b.Raw(StoreBytes(s.m_FrameDoor)); else AppendInlineFrameDoor(b, v, f);
    }
    if (v >= 17 && s.m_nPanelType == 2) b.Raw(StoreBytes(s.m_ParamDrDrw));
    if (v >= 3 && v <= 9) {
        const bool present = !s.m_arrDoorAsse.empty();
        const KitDoorAsse a = present ? s.m_arrDoorAsse[0] : KitDoorAsse();
        b.Int(present ? 1 : 0);
        if (v == 9 && present) b.Int(a.m_bAltText);
        if (v < 9 || present) b.Text(v == 9 && a.m_bAltText ? a.m_strAltText1 : a.m_strAltText2);
    }
    if (v >= 10) {
        b.Int(static_cast<int32_t>(s.m_arrDoorAsse.size()));
        for (const KitDoorAsse& a : s.m_arrDoorAsse) AppendSegDoorAsse(b, v, a);
    }
    if (v >= 12) {
        if (v >= 19) b.Int(s.m_bHaveDrawerBody);
        b.Int(s.m_bDefaultDrawerBody);
        if (v >= 16 && !s.m_bDefaultDrawerBody) b.Raw(StoreBytes(s.m_DrawerBody));
    }
    if (v >= 7) b.Int(s.m_nOption6);
    if (v >= 24) b.Text(s.m_csText5).Int(s.m_nOption7);
    if (v >= 25) b.Text(s.m_csText6).Text(s.m_csText7);
    if (v == 23) b.Text("unused");
    if (v >= 18) b.Raw(StoreBytes(s.m_QuoData));
    if (v >= 26) b.Int(s.m_nDrawerOption);
    if (v >= 27) b.Int(s.m_nOption8);
    return b.Done();
}
