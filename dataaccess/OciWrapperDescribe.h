#pragma once
// Descriptor wrappers: the columns of a prepared query and the layer's type choice for them,
// the LOB locators held by variable elements, and the describe of a named object.

#include "dataaccess/OciWrapperStatement.h"

#include <vector>

class TOCIDescriptor : public TOCIHandle {
public:
    using TOCIHandle::TOCIHandle;
    ~TOCIDescriptor() override;

protected:
    bool FOwnsDescriptor = true;
};

// The column type the layer gives an OCI data type, by the query's data-format switches.
struct TOCITypeSwitches {
    bool EnableInteger = false;
    bool EnableBCD = false;
    bool EnableNumber = false;
    bool EnableLongString = false;
    bool EnableFixedString = false;
};
TOCIVarDataType OCITypeToVarDataType(ub4 ociType, int dataSize, int precision, int scale,
                                     const TOCITypeSwitches &switches);

class TOCISelectItem : public TOCIDescriptor {
public:
    explicit TOCISelectItem(TOCIHandle *owner);

    int Position = 0;  // 1-based column
    TOCITypeSwitches Switches;

    void DescribeColumn();
    // The descriptor found by the describe of an object (TOCIDescribe::GetParamItem).
    void SetParam(void *param) { FHandle = param; }

    TOCIVarDataType ColumnDataType();
    int ColumnDataSize();
};

class TOCILobLocator : public TOCIDescriptor {
public:
    TOCILobLocator(TOCIService *service, void *locator);
    ~TOCILobLocator() override;

    bool OwnsLocator = false;

    OCILobLocator *Locator() const { return static_cast<OCILobLocator *>(FHandle); }
    void LobAssign(OCILobLocator *source);
    void LobOpen(int mode);  // 0 read-write, 1 read-only
    void LobClose();
    ub4 LobLength();
    bool LobIsInit();
    void LobRead(void *buffer, ub4 bufferLength, ub4 offset, ub4 &amount);
    void LobWrite(void *buffer, ub4 bufferLength, ub4 offset, ub4 &amount);
    void LobTrim(ub4 newLength);

protected:
    bool isFile() const { return FHandleType == OCI_DTYPE_FILE; }
    OCISvcCtx *service() const { return static_cast<OCISvcCtx *>(FService->Handle()); }
    OCIEnv *environment() { return static_cast<OCIEnv *>(Environment()->Handle()); }

private:
    TOCIService *FService;
};

// CLOB and BLOB.
class TOCIIntLocator : public TOCILobLocator {
public:
    TOCIIntLocator(TOCIService *service, void *locator);
};

// BFILE and CFILE.
class TOCIExtLocator : public TOCILobLocator {
public:
    TOCIExtLocator(TOCIService *service, void *locator);
};

class TOCIDescribe : public TOCIHandle {
public:
    explicit TOCIDescribe(TOCIService *service);

    void DescribeObject(const String &name);
    int OpenParamList(ub4 listAttribute);
    void CloseParamList();
    void SelectParam(int index);
    TOCISelectItem *GetParamItem(int index);

    TOCIHandle &Param() { return FParam; }
    String GetStrAttr(ub4 attribute) { return FParam.GetStrAttr(attribute); }
    ub1 GetUB1Attr(ub4 attribute) { return FParam.GetUB1Attr(attribute); }
    ub2 GetUB2Attr(ub4 attribute) { return FParam.GetUB2Attr(attribute); }

private:
    // The current parameter; it belongs to the describe handle and is never freed here.
    class ParamHandle : public TOCIHandle {
    public:
        using TOCIHandle::TOCIHandle;
        ~ParamHandle() override { FHandle = nullptr; }
        void Set(void *handle)
        {
            FHandle = handle;
            FHandleType = OCI_DTYPE_PARAM;
        }
    };

    TOCIService *FService;
    ParamHandle FParam;
    std::vector<void *> FStack;  // pairs of saved parameter and list
};

TOCIVarType ParamModeToVarType(TOCIHandle &parameter);
