#pragma once

class ConvertOperation;

/// The scheduler's side of a conversion; every call comes on the operation's worker thread.
class ConvertOperationDelegate
{
public:
    virtual ~ConvertOperationDelegate() = default;
    virtual void didConvertOperationStart(ConvertOperation *operation) { (void)operation; }
    virtual void convertOperationHandleProgress(ConvertOperation *operation, double percent)
    {
        (void)operation;
        (void)percent;
    }
    virtual void convertStartSync(ConvertOperation *operation) { (void)operation; }
    virtual void didConvertOperationFinish(ConvertOperation *operation) { (void)operation; }
};
