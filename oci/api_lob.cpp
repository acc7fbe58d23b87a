// LOB locators (see lob.h). File LOBs (BFILE) have no counterpart in this database.
#include "oci/entry.h"
#include "oci/lob.h"
#include "oci/statement.h"

#include <cstring>

using namespace oci;

namespace {

// Accepts both kinds of locator so that a file locator gets past the handle check and is then
// refused by checkInternal with a proper error.
OCILobLocator *lobOf(const void *p)
{
    auto *lob = handleOf<OCILobLocator>(p, OCI_DTYPE_LOB);
    return lob ? lob : handleOf<OCILobLocator>(p, OCI_DTYPE_FILE);
}

// Each call that uses the content goes through this first. The file test precedes the initialized
// test, so a BFILE locator is reported as unsupported whether or not it has been filled.
void checkInternal(const OCILobLocator &lob)
{
    if (lob.type == OCI_DTYPE_FILE)
        raise(Ora::Unimplemented, {"BFILE"});
    if (!lob.initialized)
        raise(Ora::InvalidLobLocator);
}

// The locator takes `value` only once its row has it: a change the server refuses leaves the
// locator holding what the row holds.
void change(OCISvcCtx &svc, OCILobLocator &lob, std::string value)
{
    writeThrough(lob, value, connectionOf(svc));
    lob.value = std::move(value);
}

// The value with `part` in place of as many units at unit `offset` (1-based), past the end after
// blanks.
std::string placed(const OCILobLocator &lob, size_t offset, std::string_view part)
{
    std::string value = lob.value;
    const size_t length = unitCount(lob, value);
    // Pads up to the unit before offset. With "abc", offset 6 and part "xy", the length 3 is below
    // 5, so two blanks are added and the result is "abc  xy". Binary values are padded with zero
    // bytes.
    if (length < offset - 1)
        value.append(offset - 1 - length, lob.character ? ' ' : '\0');
    const size_t start = unitEnd(lob, value, 0, offset - 1);
    // The stretch to remove is measured in units and not in bytes, so a two-byte character
    // replaced by a one-byte character goes completely. "abcdef" with "xy" at offset 3 gives
    // "abxyef".
    value.replace(start, unitEnd(lob, value, start, unitCount(lob, part)) - start, part);
    return value;
}

}  // namespace

// Returns from the enclosing function, so it belongs in the function body ahead of guarded. Inside
// the lambda it would leave only the lambda.
#define OCI_LOB(var, ptr)                                                                                              \
    OCILobLocator *var = lobOf(ptr);                                                                                   \
    if (!var)                                                                                                          \
    return OCI_INVALID_HANDLE

// Answers from the value held in the locator, without asking the server. The length is in units,
// which for character data can be fewer than the bytes stored.
OCI_EXPORT sword OCILobGetLength(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *lenp)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    (void)svc;
    return guarded(error, [&] {
        checkInternal(*lob);
        if (lenp)
            *lenp = static_cast<ub4>(unitCount(*lob, lob->value));
        return OCI_SUCCESS;
    });
}

// Reads from the value in the locator, either one bufferful or, with a callback, the whole range
// piece by piece through the same buffer. On return *amtp holds the units delivered, not the
// bytes.
OCI_EXPORT sword OCILobRead(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset, dvoid *bufp,
                            ub4 bufl, dvoid *ctxp, OCICallbackLobRead cbfp, ub2, ub1)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    (void)svc;
    return guarded(error, [&] {
        checkInternal(*lob);
        if (!amtp || offset < 1)
            raise(Ora::IllegalLobParameter);
        const std::string &value = lob->value;
        const size_t start = unitEnd(*lob, value, 0, offset - 1);
        // An amount of 0 means up to the end. The view starts at byte 0 of the value and not at
        // start, so that at indexes both alike. An offset past the end leaves the loop nothing to
        // do, and the amount comes back as 0.
        const std::string_view wanted(value.data(), *amtp ? unitEnd(*lob, value, start, *amtp) : value.size());
        size_t at = start, units = 0;
        for (bool first = true; at < wanted.size(); first = false) {
            // whole characters only, as many as the buffer holds
            const size_t n = unitEnd(*lob, wanted, at, SIZE_MAX, bufl) - at;
            // Happens when the buffer can't hold even one whole character. Without this the loop
            // would never advance.
            if (n == 0)
                break;
            std::memcpy(bufp, value.data() + at, n);
            units += unitCount(*lob, wanted.substr(at, n));
            at += n;
            // Without a callback the caller gets a single bufferful and continues by raising
            // offset by the returned amount.
            if (!cbfp)
                break;
            // Ten single-byte characters through a 4-byte buffer arrive as 4, 4 and 2: first,
            // next, last. The end test comes first, so a value that fits in one buffer is
            // announced as the last piece.
            const ub1 piece = at >= wanted.size() ? OCI_LAST_PIECE : first ? OCI_FIRST_PIECE : OCI_NEXT_PIECE;
            // A nonzero answer from the callback stops the read early. The call still succeeds,
            // and the piece just delivered is counted.
            if (cbfp(ctxp, bufp, static_cast<ub4>(n), piece) != 0)
                break;
        }
        *amtp = static_cast<ub4>(units);
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCILobWrite(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amtp, ub4 offset, dvoid *bufp,
                             ub4 buflen, ub1 piece, dvoid *, OCICallbackLobWrite, ub2, ub1)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    return guarded(error, [&] {
        checkInternal(*lob);
        // A null buffer is accepted only with a length of 0.
        if (!amtp || offset < 1 || (!bufp && buflen))
            raise(Ora::IllegalLobParameter);
        if (piece != OCI_ONE_PIECE)
            raise(Ora::Unimplemented, {"piecewise LOB write"});
        const std::string_view given(static_cast<const char *>(bufp), buflen);
        // The amount is in units and buflen in bytes, and the shorter limit wins. An amount of 0
        // takes the whole buffer.
        const std::string_view part = given.substr(0, unitEnd(*lob, given, 0, *amtp ? *amtp : SIZE_MAX));
        // If the server refuses the change, this throws and *amtp keeps the caller's value.
        change(*svc, *lob, placed(*lob, offset, part));
        *amtp = static_cast<ub4>(unitCount(*lob, part));
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCILobTrim(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 newlen)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    return guarded(error, [&] {
        checkInternal(*lob);
        // A length equal to the current one is allowed; only growing is refused.
        if (newlen > unitCount(*lob, lob->value))
            raise(Ora::TrimTooLong);
        // Cut at a unit boundary, so a character of several bytes is never split.
        change(*svc, *lob, lob->value.substr(0, unitEnd(*lob, lob->value, 0, newlen)));
        return OCI_SUCCESS;
    });
}

// Blanks a range instead of removing it, so the length in units stays the same. Erasing 2 units at
// offset 3 of "abcdef" gives "ab  ef". On return the amount holds the number of units really
// erased.
OCI_EXPORT sword OCILobErase(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4 *amount, ub4 offset)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    return guarded(error, [&] {
        checkInternal(*lob);
        if (!amount || offset < 1)
            raise(Ora::IllegalLobParameter);
        std::string value = lob->value;
        const size_t start = unitEnd(*lob, value, 0, offset - 1);
        const size_t end = unitEnd(*lob, value, start, *amount);
        // Counted over the range actually present: 10 units from offset 5 of a 6-unit value give
        // 2.
        const size_t n = unitCount(*lob, std::string_view(value).substr(start, end - start));
        // One filler per unit, so a character of several bytes becomes a single blank and the
        // value may shrink in bytes.
        value.replace(start, end - start, n, lob->character ? ' ' : '\0');
        change(*svc, *lob, std::move(value));
        *amount = static_cast<ub4>(n);
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCILobAppend(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *dst_locp, OCILobLocator *src_locp)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(dst, dst_locp);
    OCI_LOB(src, src_locp);
    return guarded(error, [&] {
        checkInternal(*dst);
        checkInternal(*src);
        // The joined string is complete before dst changes, so a locator can be appended to
        // itself.
        change(*svc, *dst, dst->value + src->value);
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCILobCopy(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *dst_locp, OCILobLocator *src_locp,
                            ub4 amount, ub4 dst_offset, ub4 src_offset)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(dst, dst_locp);
    OCI_LOB(src, src_locp);
    return guarded(error, [&] {
        checkInternal(*dst);
        checkInternal(*src);
        if (dst_offset < 1 || src_offset < 1)
            raise(Ora::IllegalLobParameter);
        const size_t from = unitEnd(*src, src->value, 0, src_offset - 1);
        // A separate copy of the source range, so source and destination may be the same locator.
        // A range reaching past the end of the source is shortened.
        const std::string part = src->value.substr(from, unitEnd(*src, src->value, from, amount) - from);
        change(*svc, *dst, placed(*dst, dst_offset, part));
        return OCI_SUCCESS;
    });
}

// Copies a locator within the client and writes nothing to the server. checkInternal is left out,
// so file locators and uninitialized ones can be assigned too.
OCI_EXPORT sword OCILobAssign(OCIEnv *envhp, OCIError *errhp, const OCILobLocator *src_locp, OCILobLocator **dst_locpp)
{
    OCI_HANDLE(OCIEnv, env, envhp, OCI_HTYPE_ENV);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(src, src_locp);
    (void)env;
    return guarded(error, [&] {
        if (!dst_locpp)
            raise(Ora::IllegalLobParameter);
        // A null destination gets a new locator of the source's type, which the caller must later
        // free with OCIDescriptorFree under that same type.
        if (!*dst_locpp)
            *dst_locpp = new OCILobLocator(src->type);
        OCILobLocator *dst = lobOf(*dst_locpp);
        if (!dst)
            raise(Ora::InvalidLobLocator);
        if (dst != src)
            *dst = *src;
        return OCI_SUCCESS;
    });
}

// Reports the flag without checkInternal, because an uninitialized locator is a valid question
// here and not an error.
OCI_EXPORT sword OCILobLocatorIsInit(OCIEnv *envhp, OCIError *errhp, const OCILobLocator *locp, boolean *is_initialized)
{
    OCI_HANDLE(OCIEnv, env, envhp, OCI_HTYPE_ENV);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    (void)env;
    (void)error;
    if (is_initialized)
        *is_initialized = lob->initialized;
    return OCI_SUCCESS;
}

// Open is only a flag in this locator; the server is not told. Reads and writes don't look at it,
// so opening first is optional, but opening twice is an error.
OCI_EXPORT sword OCILobOpen(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub1)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    (void)svc;
    return guarded(error, [&] {
        checkInternal(*lob);
        if (lob->open)
            raise(Ora::LobAlreadyOpen);
        lob->open = true;
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCILobClose(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    (void)svc;
    return guarded(error, [&] {
        checkInternal(*lob);
        // Closing must pair with an earlier OCILobOpen on this locator, so a second close is an
        // error as well.
        if (!lob->open)
            raise(Ora::LobNotOpen);
        lob->open = false;
        return OCI_SUCCESS;
    });
}

OCI_EXPORT sword OCILobIsOpen(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, boolean *flag)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    (void)svc;
    return guarded(error, [&] {
        checkInternal(*lob);
        if (flag)
            *flag = lob->open;
        return OCI_SUCCESS;
    });
}

// Buffering only changes when writes reach the server; here each write goes at once.
OCI_EXPORT sword OCILobEnableBuffering(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp)
{
    OCI_HANDLE(OCISvcCtx, svc, svchp, OCI_HTYPE_SVCCTX);
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    OCI_LOB(lob, locp);
    (void)svc, (void)error, (void)lob;
    return OCI_SUCCESS;
}

// Shares the handle checks of the enabling call, as there is no buffering state to switch off.
OCI_EXPORT sword OCILobDisableBuffering(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp)
{
    return OCILobEnableBuffering(svchp, errhp, locp);
}

// No write is ever held back, so there is nothing to send and the call succeeds once its handles
// are accepted.
OCI_EXPORT sword OCILobFlushBuffer(OCISvcCtx *svchp, OCIError *errhp, OCILobLocator *locp, ub4)
{
    return OCILobEnableBuffering(svchp, errhp, locp);
}

// ---- File LOBs ----------------------------------------------------------------------------

namespace {

// Common answer of the file calls below. Raising inside guarded ties the error to the caller's
// error handle. The return type of the lambda is spelled out because a body that only raises would
// be deduced as void.
sword noFiles(OCIError *errhp)
{
    OCI_HANDLE(OCIError, error, errhp, OCI_HTYPE_ERROR);
    return guarded(error, []() -> sword { raise(Ora::Unimplemented, {"BFILE"}); });
}

}  // namespace

// Like the calls after it, this looks at the error handle alone, so even an invalid locator gets
// the BFILE error, and output arguments stay unwritten.
OCI_EXPORT sword OCILobFileOpen(OCISvcCtx *, OCIError *errhp, OCILobLocator *, ub1) { return noFiles(errhp); }

OCI_EXPORT sword OCILobFileClose(OCISvcCtx *, OCIError *errhp, OCILobLocator *) { return noFiles(errhp); }

OCI_EXPORT sword OCILobFileIsOpen(OCISvcCtx *, OCIError *errhp, OCILobLocator *, boolean *) { return noFiles(errhp); }

OCI_EXPORT sword OCILobFileExists(OCISvcCtx *, OCIError *errhp, OCILobLocator *, boolean *) { return noFiles(errhp); }

OCI_EXPORT sword OCILobFileGetName(OCIEnv *, OCIError *errhp, const OCILobLocator *, OraText *, ub2 *, OraText *, ub2 *)
{
    return noFiles(errhp);
}

OCI_EXPORT sword OCILobFileSetName(OCIEnv *, OCIError *errhp, OCILobLocator **, const OraText *, ub2, const OraText *,
                                   ub2)
{
    return noFiles(errhp);
}

OCI_EXPORT sword OCILobLoadFromFile(OCISvcCtx *, OCIError *errhp, OCILobLocator *, OCILobLocator *, ub4, ub4, ub4)
{
    return noFiles(errhp);
}
