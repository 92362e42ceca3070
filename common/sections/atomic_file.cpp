#include "common/sections/atomic_file.h"

#include "common/stream/temporary_sibling.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

[[noreturn]] void raiseUnwritable(const std::string& path) {
    throw NerqError('"' + path + "\" kann nicht geschrieben werden");
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::function<void(stream::TFStream&)>& write) {
    // Earlier versions named their temporaries "<name>.~PID.N".
    stream::TemporarySibling temporary(path, stream::userFileMode(), stream::kHiddenForm | stream::kNumberedForm);
    if (!temporary.valid()) raiseUnwritable(path);  // the user knows the target, not our temporary
    stream::TFStream out;
    try {
        out.openWrite(temporary.path());
    } catch (const NerqError&) {
        raiseUnwritable(path);
    }
    write(out);
    out.close();
    if (!temporary.commit()) raiseUnwritable(path);
}

}  // namespace nerq::sections
