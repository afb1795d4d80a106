#include "../DisplayClaim.h"
#include "DisplayClaim.h"

namespace platform {

namespace win32 {

bool claimedByAnother()
{
    HANDLE held = OpenMutexW(SYNCHRONIZE, FALSE, kDisplayClaimName);
    if (!held)
        return false;
    CloseHandle(held);
    return true;
}

} // namespace win32

namespace {

// Windows closes the handle when the desktop ends in any way, and the object goes
// with the last handle.
class MutexClaim final : public DisplayClaim {
public:
    explicit MutexClaim(HANDLE mutex) : mutex_(mutex) {}
    ~MutexClaim() override
    {
        if (mutex_)
            CloseHandle(mutex_);
    }
    MutexClaim(const MutexClaim&) = delete;
    MutexClaim& operator=(const MutexClaim&) = delete;

private:
    HANDLE mutex_;
};

} // namespace

std::unique_ptr<DisplayClaim> claimDisplay()
{
    HANDLE mutex = CreateMutexW(nullptr, FALSE, win32::kDisplayClaimName);
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return nullptr;
    }
    return std::make_unique<MutexClaim>(mutex); // none made: nothing to claim
}

} // namespace platform
