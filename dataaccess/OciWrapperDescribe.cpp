/*
 * Reads column and schema descriptions from OCI and works on LOB data through locators. For a
 * query column, DescribeColumn fetches the parameter descriptor, and ColumnDataType passes its
 * attributes with the Switches to OCITypeToVarDataType. For a schema object, DescribeObject must
 * come first; it points FParam at the object, and the list methods then move FParam through nested
 * lists, with FStack remembering the way back. The LOB methods are thin calls on a locator, with a
 * separate path for clients before 8.1.
 */
#include "dataaccess/OciWrapperDescribe.h"

#include "dataaccess/OciText.h"
#include "platform/core/text.h"

// ---- TOCIDescriptor -------------------------------------------------------------------------

TOCIDescriptor::~TOCIDescriptor()
{
    if (FHandle && FOwnsDescriptor) {
        OCI().OCIDescriptorFree(FHandle, FHandleType);
        if (Tracing())
            Trace(tfVendor, "OCIDescriptorFree(" + OCIHandleTypeName(FHandleType) + ")");
    }
    FHandle = nullptr;  // a descriptor is never freed as a handle
}

// ---- TOCISelectItem -------------------------------------------------------------------------

TOCISelectItem::TOCISelectItem(TOCIHandle *owner) : TOCIDescriptor(owner)
{
    FHandleType = OCI_DTYPE_PARAM;
    // With this off, the destructor only drops the pointer.
    FOwnsDescriptor = false;  // parameter descriptors belong to their statement
}

void TOCISelectItem::DescribeColumn()
{
    // The owner's handle is passed as a statement, so this is for items owned by one. Items from
    // GetParamItem belong to a TOCIDescribe and receive their descriptor through SetParam instead.
    Check([&] { return "OCIParamGet(" + IntToStr(Position) + ")"; },
          OCI().OCIParamGet(FOwner->Handle(), OCI_HTYPE_STMT, ErrorHandlePtr(), &FHandle, ub4(Position)));
}

TOCIVarDataType OCITypeToVarDataType(ub4 ociType, int dataSize, int precision, int scale,
                                     const TOCITypeSwitches &switches)
{
    switch (ociType) {
    case SQLT_CHR:
    // A column of 4000 bytes is otString with EnableLongString and otLong without it. Above 8192
    // bytes it is otLong either way.
    case SQLT_VCS: return (switches.EnableLongString || dataSize <= 255) && dataSize <= 8192 ? otString : otLong;
    case SQLT_LNG: return otLong;
    case SQLT_NUM:
        // The tests run from narrow to wide and the first hit wins, so their order matters. With
        // all switches on, NUMBER(4,0) gives otSmallInt, NUMBER(8,0) otInteger, NUMBER(12,2) otBCD
        // and NUMBER(30,10) otNumber. With EnableBCD off, NUMBER(12,2) falls through to otFloat
        // because its precision is at most 14. A precision of 0 fails every range test, leaving
        // EnableNumber to choose between otNumber and otFloat.
        if (switches.EnableInteger && scale == 0 && precision >= 1 && precision <= 5)
            return otSmallInt;
        if (switches.EnableInteger && scale == 0 && precision >= 1 && precision <= 10)
            return otInteger;
        if (switches.EnableBCD && scale <= 4 && precision >= 1 && precision <= 19)
            return otBCD;
        if (!switches.EnableNumber || (precision >= 1 && precision <= 14))
            return otFloat;
        return otNumber;
    case SQLT_INT:
    case 29: return otInteger;
    case SQLT_RID:
    case SQLT_RDD: return otROWID;
    case SQLT_DAT: return otDateTime;
    case SQLT_BIN: return otRaw;
    case SQLT_LBI: return otLongRaw;
    case SQLT_AFC:
        if (switches.EnableFixedString)
            return otChar;
        // Unlike the variable-length case, there is no 8192 limit here.
        return switches.EnableLongString || dataSize <= 255 ? otString : otLong;
    case SQLT_CUR: return otCursor;
    case SQLT_CLOB: return otCLOB;
    case SQLT_BLOB: return otBLOB;
    case SQLT_BFILEE: return otBFile;
    case SQLT_CFILEE: return otCFile;
    default: return otUnknown;
    }
}

TOCIVarDataType TOCISelectItem::ColumnDataType()
{
    const ub4 type = GetUB4Attr(OCI_ATTR_DATA_TYPE);
    int size = 0, precision = 0, scale = 0;
    // Just the attributes that matter for the type are read. The rest stay 0, and the mapping does
    // not look at them for that type.
    if (type == SQLT_NUM) {
        precision = int(GetUB4Attr(OCI_ATTR_PRECISION));
        scale = int(sb4(GetUB4Attr(OCI_ATTR_SCALE)));
    } else {
        size = int(GetUB4Attr(OCI_ATTR_DATA_SIZE));
    }
    return OCITypeToVarDataType(type, size, precision, scale, Switches);
}

int TOCISelectItem::ColumnDataSize()
{
    // The size follows the mapped type, so Switches affect it too: a NUMBER column takes its
    // display size as otNumber, but the default size of otInteger when mapped to that.
    const TOCIVarDataType type = ColumnDataType();
    switch (type) {
    case otNumber: return int(GetUB4Attr(OCI_ATTR_DISP_SIZE));
    case otString:
    case otChar:
    case otRaw:
    case otLong:
    case otLongRaw: return int(GetUB4Attr(OCI_ATTR_DATA_SIZE));
    default: return OCIDefaultDataSize(type);
    }
}

// ---- LOB locators ---------------------------------------------------------------------------

TOCILobLocator::TOCILobLocator(TOCIService *service, void *locator) : TOCIDescriptor(service), FService(service)
{
    FHandle = locator;
    FOwnsDescriptor = false;
}

// This runs before ~TOCIDescriptor, which decides by FOwnsDescriptor whether to free. OwnsLocator
// can thus be changed at any time up to destruction.
TOCILobLocator::~TOCILobLocator() { FOwnsDescriptor = OwnsLocator; }

TOCIIntLocator::TOCIIntLocator(TOCIService *service, void *locator) : TOCILobLocator(service, locator)
{
    // ~TOCIDescriptor passes this type to OCI when it frees an owned locator, so it must match the
    // kind of locator.
    FHandleType = OCI_DTYPE_LOB;
}

TOCIExtLocator::TOCIExtLocator(TOCIService *service, void *locator) : TOCILobLocator(service, locator)
{
    FHandleType = OCI_DTYPE_FILE;
}

void TOCILobLocator::LobAssign(OCILobLocator *source)
{
    // FHandle is the target and must already hold an allocated locator. Afterwards both locators
    // refer to the same LOB.
    Check("OCILobAssign",
          OCI().OCILobAssign(environment(), ErrorHandlePtr(), source, reinterpret_cast<OCILobLocator **>(&FHandle)));
}

void TOCILobLocator::LobOpen(int mode)
{
    // Clients before 8.1 can open only files, so for other LOBs this call and LobClose do nothing
    // there. Mode 0 asks for read and write, any other value for read only.
    if (OCIClient().ClientVersion >= OCIVersion810) {
        Check("OCILobOpen", OCI().OCILobOpen(service(), ErrorHandlePtr(), Locator(),
                                             mode == 0 ? OCI_LOB_READWRITE : OCI_LOB_READONLY));
    } else if (isFile()) {
        // before 8.1 the slot holds OCILobFileOpen
        Check("OCILobFileOpen", OCI().OCILobOpen(service(), ErrorHandlePtr(), Locator(), OCI_FILE_READONLY));
    }
}

void TOCILobLocator::LobClose()
{
    if (OCIClient().ClientVersion >= OCIVersion810)
        Check("OCILobClose", OCI().OCILobClose(service(), ErrorHandlePtr(), Locator()));
    else if (isFile())
        Check("OCILobFileClose", OCI().OCILobClose(service(), ErrorHandlePtr(), Locator()));
}

ub4 TOCILobLocator::LobLength()
{
    // OCI counts characters for character LOBs and bytes for binary LOBs and files.
    ub4 length = 0;
    Check("OCILobGetLength", OCI().OCILobGetLength(service(), ErrorHandlePtr(), Locator(), &length));
    return length;
}

bool TOCILobLocator::LobIsInit()
{
    boolean initialised = 0;
    Check("OCILobLocatorIsInit", OCI().OCILobLocatorIsInit(environment(), ErrorHandlePtr(), Locator(), &initialised));
    return initialised != 0;
}

void TOCILobLocator::LobRead(void *buffer, ub4 bufferLength, ub4 offset, ub4 &amount)
{
    // On entry amount is the quantity wanted, on return the quantity read. Offsets start at 1. For
    // character LOBs amount and offset count characters, while bufferLength is in bytes.
    Check("OCILobRead", OCI().OCILobRead(service(), ErrorHandlePtr(), Locator(), &amount, offset, buffer, bufferLength,
                                         nullptr, nullptr, 0, SQLCS_IMPLICIT));
}

void TOCILobLocator::LobWrite(void *buffer, ub4 bufferLength, ub4 offset, ub4 &amount)
{
    // The whole buffer goes in one piece without a callback, so it must hold all the data that
    // amount asks to write.
    Check("OCILobWrite", OCI().OCILobWrite(service(), ErrorHandlePtr(), Locator(), &amount, offset, buffer,
                                           bufferLength, OCI_ONE_PIECE, nullptr, nullptr, 0, SQLCS_IMPLICIT));
}

void TOCILobLocator::LobTrim(ub4 newLength)
{
    // OCI can only shorten a LOB this way, so newLength must not exceed the current length.
    Check("OCILobTrim", OCI().OCILobTrim(service(), ErrorHandlePtr(), Locator(), newLength));
}

// ---- TOCIDescribe ---------------------------------------------------------------------------

TOCIDescribe::TOCIDescribe(TOCIService *service) : TOCIHandle(service), FService(service), FParam(this)
{
    AllocHandle(service->Environment(), OCI_HTYPE_DESCRIBE);
}

void TOCIDescribe::DescribeObject(const String &name)
{
    std::string text = ToOCIText(name);
    sword status;
    // On a non-blocking connection OCI wants the same call repeated until it finishes, so text
    // must stay alive across the rounds. Check comes after the loop, since it would hand the
    // still-executing status to checkStatus as a failure.
    do {
        status = OCI().OCIDescribeAny(static_cast<OCISvcCtx *>(FService->Handle()), ErrorHandlePtr(), text.data(),
                                      ub4(text.size()), OCI_OTYPE_NAME, OCI_DEFAULT, OCI_PTYPE_UNK,
                                      static_cast<OCIDescribe *>(FHandle));
        if (status == OCI_STILL_EXECUTING)
            FService->Yield();
    } while (status == OCI_STILL_EXECUTING);
    Check("OCIDescribeAny", status);
    FParam.Set(GetHandleAttr(OCI_ATTR_PARAM));
}

int TOCIDescribe::OpenParamList(ub4 listAttribute)
{
    void *list = FParam.GetHandleAttr(listAttribute);
    // Two entries are pushed per level, the current parameter and its list, so the list in use is
    // on top. Opening a list inside an item gives object, list, item, inner list. The attribute is
    // read before the pushes, so a failure there leaves FStack unchanged.
    FStack.push_back(FParam.Handle());
    FStack.push_back(list);
    ParamHandle listHandle(this);
    listHandle.Set(list);
    return listHandle.GetUB2Attr(OCI_ATTR_NUM_PARAMS);
}

void TOCIDescribe::CloseParamList()
{
    if (FStack.size() < 2)
        return;
    // Drops the list and makes the parameter that was current before OpenParamList current again.
    // Without an open list the call does nothing.
    FStack.pop_back();
    FParam.Set(FStack.back());
    FStack.pop_back();
}

void TOCIDescribe::SelectParam(int index)
{
    void *param = nullptr;
    // Needs a list opened by OpenParamList, because the top of FStack is read without a test for
    // an empty stack.
    Check("OCIParamGet", OCI().OCIParamGet(FStack.back(), OCI_DTYPE_PARAM, ErrorHandlePtr(), &param, ub4(index)));
    FParam.Set(param);
}

TOCISelectItem *TOCIDescribe::GetParamItem(int index)
{
    SelectParam(index);
    // The caller gets a new object to delete. It reaches its error handle through this object, so
    // it should not be used after this one is gone. FParam also stays on the selected parameter.
    auto *item = new TOCISelectItem(this);
    item->Position = index;
    item->SetParam(FParam.Handle());
    return item;
}

TOCIVarType ParamModeToVarType(TOCIHandle &parameter)
{
    // Read as one byte, the width OCI uses for this attribute. Unlisted modes give odUnknown, not
    // an error.
    switch (parameter.GetUB1Attr(OCI_ATTR_IOMODE)) {
    case OCI_TYPEPARAM_IN: return odIn;
    case OCI_TYPEPARAM_OUT: return odOut;
    case OCI_TYPEPARAM_INOUT: return odInOut;
    default: return odUnknown;
    }
}
