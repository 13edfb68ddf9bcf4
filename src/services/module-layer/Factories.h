#pragma once

#include <functional>
#include <memory>

// The managers of the module layer know no concrete service. They build their products from these factories, which the
// application registers before it creates the modules.
namespace Narvo::Client::SDK {

class AppEventDispatcher;
class IAccountService;
class IReviewService;
class ISDK;
class RewardVideoAd;

struct ISDKFactory {
    virtual ~ISDKFactory() = default;
    virtual std::shared_ptr<ISDK> CreateSDK() = 0;
};

struct IAccountServiceFactory {
    virtual ~IAccountServiceFactory() = default;
    virtual std::shared_ptr<IAccountService> CreateAccountService() = 0;
};

struct IAppEventDispatherFactory {
    virtual ~IAppEventDispatherFactory() = default;
    virtual std::shared_ptr<AppEventDispatcher> CreateAppEventDispatcher() = 0;
};

struct IRewardVideoAdFactory {
    virtual ~IRewardVideoAdFactory() = default;
    virtual std::shared_ptr<RewardVideoAd> CreateRewardVideoAd() = 0;
};

struct IReviewServiceFactory {
    virtual ~IReviewServiceFactory() = default;
    virtual std::shared_ptr<IReviewService> CreateReviewService() = 0;
};

// What the five factories below share: each call builds a new Product from the arguments that the factory was given.
template <class Product>
class ProductBuilder {
public:
    template <class... Args>
    explicit ProductBuilder(Args... args) : _build([args...] { return std::make_shared<Product>(args...); }) {}

protected:
    std::shared_ptr<Product> Build() const { return _build(); }

private:
    std::function<std::shared_ptr<Product>()> _build;
};

template <class Product>
struct SDKFactory : ISDKFactory, ProductBuilder<Product> {
    using ProductBuilder<Product>::ProductBuilder;
    std::shared_ptr<ISDK> CreateSDK() override { return this->Build(); }
};

template <class Product>
struct AccountServiceFactory : IAccountServiceFactory, ProductBuilder<Product> {
    using ProductBuilder<Product>::ProductBuilder;
    std::shared_ptr<IAccountService> CreateAccountService() override { return this->Build(); }
};

template <class Product>
struct AppEventDispatcherFactory : IAppEventDispatherFactory, ProductBuilder<Product> {
    using ProductBuilder<Product>::ProductBuilder;
    std::shared_ptr<AppEventDispatcher> CreateAppEventDispatcher() override { return this->Build(); }
};

template <class Product>
struct RewardVideoAdFactory : IRewardVideoAdFactory, ProductBuilder<Product> {
    using ProductBuilder<Product>::ProductBuilder;
    std::shared_ptr<RewardVideoAd> CreateRewardVideoAd() override { return this->Build(); }
};

template <class Product>
struct ReviewServiceFactory : IReviewServiceFactory, ProductBuilder<Product> {
    using ProductBuilder<Product>::ProductBuilder;
    std::shared_ptr<IReviewService> CreateReviewService() override { return this->Build(); }
};

}  // namespace Narvo::Client::SDK
