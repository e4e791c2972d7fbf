<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>选择语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换语言需要重启软件,现在重启</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湿度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRText</name>
    <message>
        <source>采集手势</source>
        <translation>Collect gesture</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>数字识别验证</source>
        <translation>Verify digit recognition</translation>
    </message>
    <message>
        <source>汽车识别验证</source>
        <translation>Verify car recognition</translation>
    </message>
    <message>
        <source>设置相机IP</source>
        <translation>Set camera IP</translation>
    </message>
    <message>
        <source>设置摄像头类型</source>
        <translation>Set camera type</translation>
    </message>
    <message>
        <source>初始化背景</source>
        <translation>Initialise background</translation>
    </message>
    <message>
        <source>设置颜色</source>
        <translation>Set colour</translation>
    </message>
    <message>
        <source>设置线宽</source>
        <translation>Set line width</translation>
    </message>
    <message>
        <source>显示图像</source>
        <translation>Show image</translation>
    </message>
    <message>
        <source>绘制圆</source>
        <translation>Draw circle</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>image</translation>
    </message>
    <message>
        <source>圆心X</source>
        <translation>centre X</translation>
    </message>
    <message>
        <source>圆心Y</source>
        <translation>centre Y</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>分割矩形</source>
        <translation>Split rectangle</translation>
    </message>
    <message>
        <source>左上X</source>
        <translation>top left X</translation>
    </message>
    <message>
        <source>左上Y</source>
        <translation>top left Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>height</translation>
    </message>
    <message>
        <source>点1X</source>
        <translation>point 1 X</translation>
    </message>
    <message>
        <source>点1Y</source>
        <translation>point 1 Y</translation>
    </message>
    <message>
        <source>点2X</source>
        <translation>point 2 X</translation>
    </message>
    <message>
        <source>点2Y</source>
        <translation>point 2 Y</translation>
    </message>
    <message>
        <source>点3X</source>
        <translation>point 3 X</translation>
    </message>
    <message>
        <source>点3Y</source>
        <translation>point 3 Y</translation>
    </message>
    <message>
        <source>绘制轮廓</source>
        <translation>Draw contours</translation>
    </message>
    <message>
        <source>阈值X</source>
        <translation>threshold X</translation>
    </message>
    <message>
        <source>阈值Y</source>
        <translation>threshold Y</translation>
    </message>
    <message>
        <source>精度</source>
        <translation>precision</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>Draw ellipse</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>height</translation>
    </message>
    <message>
        <source>椭圆旋转角度</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>椭圆起始角度</source>
        <translation>start angle</translation>
    </message>
    <message>
        <source>终止角度</source>
        <translation>end angle</translation>
    </message>
    <message>
        <source>填充多边形</source>
        <translation>Fill polygon</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>Draw line</translation>
    </message>
    <message>
        <source>起点X</source>
        <translation>start X</translation>
    </message>
    <message>
        <source>起点Y</source>
        <translation>start Y</translation>
    </message>
    <message>
        <source>终点X</source>
        <translation>end X</translation>
    </message>
    <message>
        <source>终点Y</source>
        <translation>end Y</translation>
    </message>
    <message>
        <source>绘制折线</source>
        <translation>Draw polyline</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>Draw text</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>text</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>font size</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>Draw rectangle</translation>
    </message>
    <message>
        <source>左上点X</source>
        <translation>top left X</translation>
    </message>
    <message>
        <source>左上点Y</source>
        <translation>top left Y</translation>
    </message>
    <message>
        <source>右下点X</source>
        <translation>bottom right X</translation>
    </message>
    <message>
        <source>右下点Y</source>
        <translation>bottom right Y</translation>
    </message>
    <message>
        <source>加载图片</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>file path</translation>
    </message>
    <message>
        <source>保存图像</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>从视频文件读取图像</source>
        <translation>Read image from video file</translation>
    </message>
    <message>
        <source>秒数</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>创建窗口</source>
        <translation>Create window</translation>
    </message>
    <message>
        <source>刷新窗口</source>
        <translation>Refresh window</translation>
    </message>
    <message>
        <source>皮肤检测</source>
        <translation>Skin detection</translation>
    </message>
    <message>
        <source>识别二维码</source>
        <translation>Read QR code</translation>
    </message>
    <message>
        <source>颜色过滤</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>获取宽度</source>
        <translation>Width of</translation>
    </message>
    <message>
        <source>获取高度</source>
        <translation>Height of</translation>
    </message>
    <message>
        <source>设置图像尺寸</source>
        <translation>Resize image</translation>
    </message>
    <message>
        <source>拆分通道</source>
        <translation>Split channels</translation>
    </message>
    <message>
        <source>合并通道</source>
        <translation>Merge channels</translation>
    </message>
    <message>
        <source>图像扩边</source>
        <translation>Add border</translation>
    </message>
    <message>
        <source>边框色</source>
        <translation>border colour</translation>
    </message>
    <message>
        <source>图像加法</source>
        <translation>Add images</translation>
    </message>
    <message>
        <source>图像减法</source>
        <translation>Subtract images</translation>
    </message>
    <message>
        <source>图像混合</source>
        <translation>Blend images</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>图像位与</source>
        <translation>Bitwise AND</translation>
    </message>
    <message>
        <source>图像位或</source>
        <translation>Bitwise OR</translation>
    </message>
    <message>
        <source>图像位非</source>
        <translation>Bitwise NOT</translation>
    </message>
    <message>
        <source>图像位异或</source>
        <translation>Bitwise XOR</translation>
    </message>
    <message>
        <source>颜色空间转换</source>
        <translation>Convert colour space</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>conversion</translation>
    </message>
    <message>
        <source>图像颜色过滤</source>
        <translation>Filter image colour</translation>
    </message>
    <message>
        <source>创建矩阵</source>
        <translation>Create matrix</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>随机数数量</source>
        <translation>count of random numbers</translation>
    </message>
    <message>
        <source>创建算法</source>
        <translation>Create algorithm</translation>
    </message>
    <message>
        <source>使用散布式矩阵</source>
        <translation>use scatter matrix</translation>
    </message>
    <message>
        <source>显示矩阵</source>
        <translation>Show matrix</translation>
    </message>
    <message>
        <source>显示训练过程</source>
        <translation>Show training</translation>
    </message>
    <message>
        <source>训练数量</source>
        <translation>training count</translation>
    </message>
    <message>
        <source>显示步长</source>
        <translation>display step</translation>
    </message>
    <message>
        <source>动态显示</source>
        <translation>animate</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>line width</translation>
    </message>
    <message>
        <source>人脸注册</source>
        <translation>Register face</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>Start face recognition</translation>
    </message>
    <message>
        <source>人脸识别结果</source>
        <translation>Face recognition result</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>Start gesture recognition</translation>
    </message>
    <message>
        <source>手势识别结果</source>
        <translation>Gesture recognition result</translation>
    </message>
    <message>
        <source>为手势</source>
        <translation>is gesture</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>Start emotion recognition</translation>
    </message>
    <message>
        <source>表情识别结果</source>
        <translation>Emotion recognition result</translation>
    </message>
    <message>
        <source>为表情</source>
        <translation>is emotion</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>资源错误</source>
        <translation>リソースエラー</translation>
    </message>
    <message>
        <source>Artisan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泽沃积木编程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZelvoRine Pavik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k_trans_version</source>
        <translation>ja_v0.0.1</translation>
    </message>
    <message>
        <source>ZelvoRine_Tessera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逻辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自制积木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数学</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巡线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>事件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否则</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation>time</translation>
    </message>
    <message>
        <source>距离</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反转电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出动作页</source>
        <translation>Exit action page</translation>
    </message>
    <message>
        <source>停止动作页</source>
        <translation>Stop action page</translation>
    </message>
    <message>
        <source>显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指示灯端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电磁铁端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情感屏 表情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭情感屏 表情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情感屏 符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情感屏 自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭情感屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录音机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置舵机角度模式 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置舵机旋转模式 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复舵机力矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取舵机ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改舵机ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>播放声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数码管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数码管比分显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>彩色LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境光端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>的值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单灰度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>探测值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度传感器端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>的温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火焰传感器端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外测距传感器端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外测距传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>探测距离</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触碰开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>被按下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁敏传感器端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁敏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到磁场</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器按键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定时器当前值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间复位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量检测 端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机编码器 端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置电机编码器 端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>集成灰度 端口 5 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>集成灰度 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>湿度传感器端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超声传感器端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复执行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k_repeat_forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复执行直到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>执行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>那么</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止重复执行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>等待直到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果满足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不等于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不成立</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>之间取随机数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>除以</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>的余数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四舍五入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字输入端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字输出端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模拟输入端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取EEPROM数据地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入EEPROM数据地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>为图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>为语音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地面灰度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单灰度端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>集成灰度端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑白检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巡线 速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巡线路口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巡线速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冲过路口时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左侧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右侧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T字/十字路口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巡线计时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按时巡线时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转弯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左电机速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右电机速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰度类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全向轮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全向移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全向转动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止全向移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦轮全向移动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦轮转动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k_var</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左眼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右眼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当程序执行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>集成灰度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单灰度检测到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到障碍物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遥控器按键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置LED灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当触碰开关被按下 端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当红外检测到障碍物 端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当超声检测到障碍物 端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>被点击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当平板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当平板摇晃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置外接电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭外接电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置主控灯光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置超声传感器灯光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超声检测距离</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超声检测到障碍物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置编码电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置直流电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置智能舵机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>为新ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置步进电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置情感屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义情感屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>气体传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外接收器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人体红外传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电位器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝牙接收器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝牙手柄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遥杆传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触摸开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>touch switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按键开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陀螺仪传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>限位开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线路灰度值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景灰度值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>陀螺仪角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置头部电机</source>
        <translation>Set head motor</translation>
    </message>
    <message>
        <source>设置前部灯光</source>
        <translation>Set front light</translation>
    </message>
    <message>
        <source>获取当前动作页执行状态</source>
        <translation>State of the running action page</translation>
    </message>
    <message>
        <source>控制器按钮已按下</source>
        <translation>Controller button pressed</translation>
    </message>
    <message>
        <source>AI初始化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道路宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基准线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡路到人行道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人行道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冲过人行道时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡路计时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡路转弯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏移值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡线到路口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡线计时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡线转弯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI巡线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI视觉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灯光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顺时针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆时针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第三行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第四行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第五行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第六行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第七行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第八行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>吸附</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大眼睛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>微笑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悲伤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调皮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>惊讶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发怒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流泪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贪财</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>心动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>愤怒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>晕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冷酷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打招呼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>钢琴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交通工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>欢迎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>谢谢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请多关照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再见</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鸭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鸟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马-奔跑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>羊咩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>狗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恐龙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公鸡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>飞机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直升机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汽车喇叭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汽车发动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开炮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坦克</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刹车</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>心跳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大笑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>哇呜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>口哨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按键音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平方根</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e ^</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 ^</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生肖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兔子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右掉头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>山羊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左掉头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桃子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>樱桃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猴子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>老虎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>老鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>苹果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>香蕉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鸡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>龙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>唱首歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请关灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请开灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳支舞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转圈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向左倾斜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向右倾斜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向上倾斜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下倾斜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音乐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警报声</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天空之城</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土耳其进行曲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爸爸在哪儿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>少先队队歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新年好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生日快乐歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警车</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>救护车</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消防车</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开机音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闹铃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长按音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>哆啦咪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪刀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>布</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大拇指</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绿色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紫色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>橙色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>海康摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泽沃摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拳头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>祈祷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作揖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单手比心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点赞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掌心向上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双手比心1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双手比心2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双手比心3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>竖中指</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厌恶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恐惧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高兴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>伤心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无表情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撅嘴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鬼脸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一人行道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二人行道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巡路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>置信度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字符串长度不能大于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字符串</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码器值864为一圈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已修改，是否保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锂电池</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干电池</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编程窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换到tessera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全局变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取文件失败 %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件保存失败 %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C代码对照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换到C代码编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python代码对照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换到Python代码编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回主程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建并行任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除当前子程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测软件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加一个字符串参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接控制器....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器连接失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在编译......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编译成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编译失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查设备！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation>name</translation>
    </message>
    <message>
        <source>版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(标准版)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(专业版)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字母/数字/英文符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小于6位的正整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6位正整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6位整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支持两位小数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID不能相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触碰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境光2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音传感器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火焰传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火焰传感器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁敏传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁敏传感器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度传感器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温湿度传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温湿度传感器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超声传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超声传感器2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此版本不再提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新版本检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检测新版本...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本号检测错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经是最新版本，不需要更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载安装包失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接蓝牙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模块正在运行,停止后再编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出量程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舵机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除舵机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该文件为高版本,请升级软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作文件损坏,无法加载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该模块不支持下载模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舵机使能设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>头部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机器人右臂</source>
        <translation>Robot&apos;s right arm</translation>
    </message>
    <message>
        <source>机器人左臂</source>
        <translation>Robot&apos;s left arm</translation>
    </message>
    <message>
        <source>机器人右腿</source>
        <translation>Robot&apos;s right leg</translation>
    </message>
    <message>
        <source>机器人左腿</source>
        <translation>Robot&apos;s left leg</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作页组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除-u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下移</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>软件重启失败,请手动启动</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建函数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControllerSelector</name>
    <message>
        <source>选择控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已切换到文件的控制器: %1</source>
        <translation>ファイルのコントローラーに切り替えました: %1</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器IP地址:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProceducePrimis</name>
    <message>
        <source>过程调用层数过多，脚本已停止</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>编辑函数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该文件中的积木串过长(超过%1块),无法打开</source>
        <translation>このファイルのスクリプトは%1ブロックを超えているため、開けません</translation>
    </message>
    <message>
        <source>该文件中的积木过多(超过%1块),无法打开</source>
        <translation>このファイルには%1個を超えるブロックがあるため、開けません</translation>
    </message>
    <message>
        <source>该文件中的注释过多(超过%1个),无法打开</source>
        <translation>このファイルには%1個を超えるコメントがあるため、開けません</translation>
    </message>
    <message>
        <source>程序太大,保存后无法再打开,文件没有保存</source>
        <translation>プログラムが大きすぎるため、保存すると再び開けなくなります。ファイルは保存されていません</translation>
    </message>
    <message>
        <source>该文件使用图标积木,当前积木样式无法打开</source>
        <translation>このファイルはアイコンブロックを使用しているため、現在のブロックスタイルでは開けません</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该文件不是标准版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptsPane</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>该功能暂不可用</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureNotice</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言翻译版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZWToolBar</name>
    <message>
        <source>调试器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>buildDialog</name>
    <message>
        <source>错误列在代码下方的输出窗口中。</source>
        <translation>エラーはコードの下の出力ウィンドウに表示されています。</translation>
    </message>
    <message>
        <source>没有权限打开串口 %1。</source>
        <translation>シリアルポート %1 を開く権限がありません。</translation>
    </message>
    <message>
        <source>请把您的用户加入 dialout 组（sudo usermod -aG dialout $USER），然后注销并重新登录。</source>
        <translation>ユーザーを dialout グループに追加し（sudo usermod -aG dialout $USER）、ログアウトしてから再度ログインしてください。</translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择固件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该版本不再提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,并且控制器灯处于白色常亮状态.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DX 405 控制器,不支持程序下载和固件升级功能.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有新固件需要更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到固件文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请点击“选择固件”选择固件文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件升级成功！正在尝试更新声音...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在更新声音...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请勿拔出USB，请勿关闭当前窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级完成！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新声音完成！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新声音失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>コントローラーの種類がファイルと一致しません。ソフトウェアのコントローラーの種類を切り替えてください</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>LedEmotionPicker</name>
    <message>
        <source>表情选择</source>
        <translation>表情の選択</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>LEDマトリクス編集</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LedSymbolPicker</name>
    <message>
        <source>符号选择</source>
        <translation>記号の選択</translation>
    </message>
</context>
<context>
    <name>MotionImage</name>
    <message>
        <source>动作镜像最多容纳128页,以下动作页(或其步骤)未写入:
%1</source>
        <translation>モーションイメージには最大128ページまでしか入りません。次のページ(またはそのステップ)は書き込まれませんでした:
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>MotionToolBar</name>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>积木</source>
        <translation>ブロック</translation>
    </message>
</context>
<context>
    <name>AstTranslator</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>ファイル %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>无法删除文件 %1</source>
        <translation>ファイル %1 を削除できません</translation>
    </message>
    <message>
        <source>Python 解释器不可用</source>
        <translation>Python インタープリターを使用できません</translation>
    </message>
    <message>
        <source>转换没有生成文件 %1</source>
        <translation>変換でファイル %1 が作成されませんでした</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>参数</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>音と光</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>数学</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>ライントレース</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>上級</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>出力ウィンドウ</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>pythonToC</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>ファイル %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>无法启动 Python 解释器 %1</source>
        <translation>Python インタープリター %1 を起動できません</translation>
    </message>
</context>
<context>
    <name>setting::AboutPanel</name>
    <message>
        <source>已经是最新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>不是文本文件: 其中含有 NUL 字节</source>
        <translation>テキストファイルではありません: NUL バイトを含んでいます</translation>
    </message>
</context>
<context>
    <name>TranslatorBase</name>
    <message>
        <source>程序太长,无法转换 (最多 %1 KB)</source>
        <translation>プログラムが長すぎて変換できません (最大 %1 KB)</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>文件太大</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
</TS>
